#pragma once

#include "engine/core/math.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Tessary {

class CollectionRockButton;

/// Where a scroll view's content must sit to show an item.
struct CalculatePositionInScrollRect {
  /// (the content's anchored x, content y − item y), both positions in the scroll view's own space: setting the
  /// content's anchored y to the result brings the item to where the content's pivot sits at anchored y 0.
  static Engine::Vector2 Perform(const Engine::ScrollRect& scrollView, const Engine::RectTransform& item);
  static Engine::Vector2 GetItemPosition(const Engine::ScrollRect& scrollView, const Engine::RectTransform& item) {
    return Perform(scrollView, item);
  }
};

/// Jumps the scroll view above a button's collection panel so that the panel sits at the top. A failure is logged
/// as a warning.
struct SnapToRockButton {
  static void Perform(CollectionRockButton& button);
};

/// An icon scroll offset corrected for screens narrower than an upright 18.5:9 phone; 0 on wider screens.
struct CalculateIconScrollOffset {
  /// Width over height of an 18.5:9 screen held upright.
  static constexpr float ReferenceRatio = 0.4864865F;

  static float Perform(float offset);
  /// 1 below a ratio of 1.25, else 0.
  static float CalculateScreenMul(float ratio);
  static float CalculateSizeMul(float ratio);
};

}  // namespace Tessary
