#pragma once

#include <span>

#include "engine/core/math.h"

namespace Engine {

/// An axis-aligned box.
struct Bounds {
  Vector3 Min{0}, Max{0};

  /// The smallest box around the points; a zero box at the origin for none.
  static Bounds Around(std::span<const Vector3> points) {
    if (points.empty()) return {};
    Bounds bounds{points[0], points[0]};
    for (const Vector3& point : points) {
      bounds.Min = glm::min(bounds.Min, point);
      bounds.Max = glm::max(bounds.Max, point);
    }
    return bounds;
  }
  Vector3 Center() const { return (Min + Max) * 0.5F; }
  Vector3 Size() const { return Max - Min; }
  bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
