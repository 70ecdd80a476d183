#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A half-line in world space. The direction is kept unit length, so distances along it are world units.
struct Ray {
  Vector3 Origin{0};
  Vector3 Direction{0, 0, 1};

  Ray() = default;
  /// A direction too short to have one makes the ray point along +z.
  Ray(Vector3 origin, Vector3 direction) : Origin(origin), Direction(Normalized(direction)) {
    if (Direction == Vector3(0)) Direction = {0, 0, 1};
  }
  Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

}  // namespace Engine
