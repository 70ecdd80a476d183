/*
 * Computes easing curves from one In shape per family: Out is that shape turned half a circle
 * round, and InOut joins a half-size copy of each. Back and Elastic have separate InOut formulas,
 * and Bounce is defined from its Out shape instead. The names are looked up by enumerator value.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace Engine {
namespace {

// Must keep the order of the enumerators, because the position of a name is its value.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};

constexpr float kBack = 1.70158F;
constexpr float kBackInOut = kBack * 1.525F;

float InPower(float t, int power) {
  float result = 1;
  for (int i = 0; i < power; ++i) result *= t;
  return result;
}

// Four parabolas that meet at 1: at t = 2 / 2.75 both neighbours give 1, the second as 0.25 +
// 0.75. The added constants are the low points of the hops.
float OutBounce(float t) {
  constexpr float scale = 7.5625F, width = 2.75F;
  if (t < 1 / width) return scale * t * t;
  if (t < 2 / width) {
    t -= 1.5F / width;
    return scale * t * t + 0.75F;
  }
  if (t < 2.5F / width) {
    t -= 2.25F / width;
    return scale * t * t + 0.9375F;
  }
  t -= 2.625F / width;
  return scale * t * t + 0.984375F;
}

/// The In shape of each family; Out and InOut are made from it.
float In(Ease family, float t) {
  switch (family) {
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad: return InPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    // The power alone would give 2^-10 at 0, not 0.
    case Ease::InExpo: return t <= 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75F) * (2 * kPi / 3));
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    default: return t;
  }
}

// Both halves reach 0.5 at the midpoint, so the curve has no jump there.
float InOutBack(float t) {
  const float u = 2 * t;
  if (t < 0.5F) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
  const float v = u - 2;
  return (v * v * ((kBackInOut + 1) * v + kBackInOut) + 2) / 2;
}

float InOutElastic(float t) {
  constexpr float frequency = 2 * kPi / 4.5F;
  const float wave = std::sin((20 * t - 11.125F) * frequency);
  return t < 0.5F ? -std::exp2(20 * t - 10) * wave / 2 : std::exp2(-20 * t + 10) * wave / 2 + 1;
}

}  // namespace

std::string_view EaseName(Ease ease) {
  const auto index = static_cast<size_t>(ease);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

std::optional<Ease> ParseEase(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

float Evaluate(Ease ease, float t) {
  // Written as a negation so that NaN also ends here and gives 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // Each family is In, Out, InOut in a row, starting at InSine.
  const int index = static_cast<int>(ease) - 1;
  // Rounds down to the family's In member: InOutCubic is 9, so the index is 8, the family 1 + 6 =
  // 7 (InCubic) and the remainder 2.
  const auto family = static_cast<Ease>(1 + index / 3 * 3);
  switch (index % 3) {
    case 0: return In(family, t);
    case 1: return 1 - In(family, 1 - t);
    default:
      // Elastic and Back shape their halves with their own constants.
      if (family == Ease::InBack) return InOutBack(t);
      if (family == Ease::InElastic) return InOutElastic(t);
      // For InOutQuad, 0.25 gives 0.5 squared over 2 = 0.125, and 0.75 mirrors it to 0.875.
      return t < 0.5F ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
  }
}

}  // namespace Engine
