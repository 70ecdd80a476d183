#pragma once

#include "engine/core/math.h"

namespace Engine {

/// The part of the screen that no notch, rounded corner or system bar covers, in screen pixels, origin
/// bottom-left. Until the platform sets it, the whole screen.
class SafeArea {
 public:
  static Rect Get();
  static void Set(Rect area);
  /// Back to the whole screen.
  static void Reset();
};

}  // namespace Engine
