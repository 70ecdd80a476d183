#pragma once

namespace Tessary {

/// Which fingers may zoom or pan the rock, judged on the fingers down now.
struct CheckZoomPanTouch {
  /// Exactly two fingers down, neither of which went down on the UI; or, with none down, the wheel pinching.
  static bool IsPinchValid();
  /// One finger down that did not go down on the UI; with any other count, `IsPinchValid`.
  static bool IsPanValid();
};

}  // namespace Tessary
