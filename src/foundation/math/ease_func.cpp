/*
 * Eases numbers, vectors and angles over time. Elapsed time t and duration d become a progress in
 * [0, 1], the engine's curve bends it, and the result scales the way from start to target.
 */
#include "foundation/math/ease_func.h"

#include <cmath>

#include "engine/core/math.h"

namespace Kelvorin::Extended::Common::Utilities {

Engine::Ease ToEase(EaseFunc kind) {
  using E = Engine::Ease;
  // Each family's In, Out, InOut sit together in both enumerations; only the order of the families differs.
  static constexpr E kFamilies[] = {E::InQuad, E::InCubic, E::InQuart,   E::InQuint, E::InSine,
                                    E::InCirc, E::InExpo,  E::InElastic, E::InBack,  E::InBounce};
  const int index = static_cast<int>(kind);
  // Zero and numbers out of range fall back to linear.
  if (index <= 0 || index >= Engine::kEaseCount) return E::Linear;
  // Number 5 gives family 1 and member 1, so InCubic plus one, which is OutCubic.
  const int family = (index - 1) / 3;
  const int member = (index - 1) % 3;
  return static_cast<E>(static_cast<int>(kFamilies[family]) + member);
}

float Interpolate(float p, EaseFunc kind) { return Engine::Evaluate(ToEase(kind), p); }

namespace {
// Without a positive duration the motion counts as finished, which also avoids dividing by zero.
float Progress(float t, float d) { return d > 0 ? Engine::Clamp(t, 0.0F, d) / d : 1.0F; }
}  // namespace

float Eased(float from, float to, float t, float d, EaseFunc kind) {
  return from + (to - from) * Interpolate(Progress(t, d), kind);
}

Engine::Vector2 Eased(Engine::Vector2 from, Engine::Vector2 to, float t, float d, EaseFunc kind) {
  return from + (to - from) * Interpolate(Progress(t, d), kind);
}

Engine::Vector3 Eased(Engine::Vector3 from, Engine::Vector3 to, float t, float d, EaseFunc kind) {
  return from + (to - from) * Interpolate(Progress(t, d), kind);
}

Engine::Vector3 EasedAngle(Engine::Vector3 from, Engine::Vector3 to, float t, float d, EaseFunc kind) {
  const float e = Interpolate(Progress(t, d), kind);
  Engine::Vector3 result;
  for (int axis = 0; axis < 3; ++axis) {
    float delta = std::fmod(to[axis] - from[axis], 360.0F);
    // Takes the shorter way round: from 350 to 10 the difference -340 becomes 20, so halfway is
    // 360. The result is not wrapped back below 360.
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    result[axis] = from[axis] + delta * e;
  }
  return result;
}

}  // namespace Kelvorin::Extended::Common::Utilities
