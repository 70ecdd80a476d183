/*
 * Advances a damped spring by one time step.
 */
#include "engine/ui/controls/smooth_damp.h"

#include <algorithm>

namespace Engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  // Keeps the division below finite for a zero time.
  smoothTime = std::max(smoothTime, 1e-4F);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // A close fit of exp(-x) that stays stable for large steps.
  const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
  const float change = current - target;
  const float push = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * push) * decay;
  // From 0 to 10 at rest, with times 0.2 and 0.1, decay is about 0.368 and the result about 2.63.
  float result = target + (change + push) * decay;
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace Engine
