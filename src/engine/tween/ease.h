#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// The standard easing shapes. In starts slow, Out ends slow, InOut does both; Back overshoots by 1.70158,
/// Elastic rings past the ends, Bounce lands in falling hops.
// Linear, then each family as In, Out, InOut; `Evaluate` and the name table rely on this order.
// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// "Linear", "InSine", "OutSine", "InOutSine", ... as the enumerators are spelled.
std::string_view EaseName(Ease ease);
/// The ease of that exact name; nothing for an unknown one.
std::optional<Ease> ParseEase(std::string_view name);

/// Eased progress for `t`, which is clamped to [0, 1]. Exactly 0 at 0 and 1 at 1; between, Back and Elastic leave
/// [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace Engine
