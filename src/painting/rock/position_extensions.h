#pragma once

#include "engine/core/math.h"

namespace Tessary {

struct PositionExtensions {
  /// Pulls x and y a step toward the box of half-extents `max` round the origin (its z unused); z stays. The step is
  /// the fraction frame time × `stepMul`, limited to [0, 1], of the way to the nearest point of the box.
  static Engine::Vector3 CalculateConstraintPosition(Engine::Vector3 position, Engine::Vector3 max, float stepMul);
};

}  // namespace Tessary
