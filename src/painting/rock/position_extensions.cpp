/*
 * Moves x and y a frame-time share of the way back into a box centred on the origin; z passes
 * through.
 */
#include "painting/rock/position_extensions.h"

#include "engine/time/time.h"

namespace Tessary {

Engine::Vector3 PositionExtensions::CalculateConstraintPosition(Engine::Vector3 position, Engine::Vector3 max,
                                                                float stepMul) {
  const float t = Engine::Clamp01(Engine::Time::DeltaTime() * stepMul);
  // With limit 3 and `t` 0.1, 5 becomes 4.8; values inside stay put.
  const auto pull = [t](float value, float limit) { return value + (Engine::Clamp(value, -limit, limit) - value) * t; };
  return {pull(position.x, max.x), pull(position.y, max.y), position.z};
}

}  // namespace Tessary
