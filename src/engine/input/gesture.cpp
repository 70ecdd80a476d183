/*
 * Reduces a set of fingers to one gesture. Both centres are averaged first, because spread and
 * turn are measured about them.
 */
#include "engine/input/gesture.h"

#include <cmath>

namespace Engine {

Gesture GestureOf(std::span<const Finger* const> fingers) {
  Gesture gesture;
  gesture.FingerCount = static_cast<int>(fingers.size());
  if (fingers.empty()) return gesture;
  for (const Finger* finger : fingers) {
    gesture.Center += finger->ScreenPosition;
    gesture.LastCenter += finger->LastScreenPosition;
  }
  const float count = static_cast<float>(fingers.size());
  gesture.Center /= count;
  gesture.LastCenter /= count;
  gesture.Delta = gesture.Center - gesture.LastCenter;
  if (fingers.size() < 2) return gesture;

  float spread = 0, lastSpread = 0, turn = 0;
  int turning = 0;
  for (const Finger* finger : fingers) {
    const Vector2 now = finger->ScreenPosition - gesture.Center;
    const Vector2 before = finger->LastScreenPosition - gesture.LastCenter;
    spread += glm::length(now);
    lastSpread += glm::length(before);
    // A finger on the centre has no direction to turn.
    if (glm::length(now) > 1e-3F && glm::length(before) > 1e-3F) {
      const float degrees = (std::atan2(now.y, now.x) - std::atan2(before.y, before.x)) * 180.0F / kPi;
      // The angle from atan2 jumps at 180 degrees: turning from 179 to -179 gives -358, which
      // DeltaAngle wraps to 2.
      turn += DeltaAngle(0, degrees);
      ++turning;
    }
  }
  // Both sums cover the same fingers, so their ratio equals that of the mean distances. With
  // either near zero, Pinch stays 1.
  if (lastSpread > 1e-3F && spread > 1e-3F) gesture.Pinch = spread / lastSpread;
  if (turning > 0) gesture.Twist = turn / static_cast<float>(turning);
  return gesture;
}

}  // namespace Engine
