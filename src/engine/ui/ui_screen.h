#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

/// The screen the canvases cover. Sizes are in screen pixels, the units pointer positions come in, with the origin
/// at the bottom-left; the density is drawable pixels per screen pixel (2 on a double-density display). The platform
/// sets both at start-up and on every resize; canvases follow at once.
class UiScreen {
 public:
  static Vector2 Size();
  static float Density();
  /// The drawable's size in pixels: the size times the density.
  static Vector2 DrawableSize() { return Size() * Density(); }
  /// Throws ArgumentError for a size or density that is not positive.
  static void Set(Vector2 size, float density = 1);
  /// Rises on every change.
  static uint64_t Version();
};

}  // namespace Engine
