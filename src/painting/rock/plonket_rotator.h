#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Tessary {

/// Turns the rock's mesh a little under a one-finger drag, within limits round a base pose.
class PlonketRotator : public Engine::ComponentOf<PlonketRotator> {
 public:
  static void Describe(Engine::Fields<PlonketRotator>& fields);

  /// Euler degrees: the centre of the limits (x and y used).
  Engine::Vector3 baseRotation{0, 180, 0};
  /// Degrees either side of the centre.
  float maxRotationX = 20;
  float maxRotationY = 20;
  /// Degrees per world unit of finger movement.
  float speedFactor = 1;
  /// Fraction of the remaining angle covered a frame.
  float easeFactor = 0.3F;
};

}  // namespace Tessary
