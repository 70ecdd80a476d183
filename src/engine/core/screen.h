#pragma once

#include "engine/core/math.h"

namespace Engine {

/// The game's one screen for the whole run, in game pixels with the origin bottom-left, and where it lies in the
/// real drawable: scaled to fit, centred, drawn sharp at the real resolution.
class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  static Vector2 Size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  /// Drawable pixels per game pixel.
  static float PixelScale() { return scale_; }
  /// The game screen's rectangle inside the drawable, in drawable pixels from the bottom-left.
  static Rect Viewport() { return viewport_; }
  static Vector2Int DrawableSize() { return drawable_; }

  static void SetGameSize(int width, int height);
  /// Fits the game screen into a drawable of this many pixels.
  static void SetDrawableSize(int width, int height);

  /// A drawable position (pixels from the top-left) to game pixels from the bottom-left.
  static Vector2 FromDrawableTopLeft(Vector2 drawable);

 private:
  static inline int width_ = 540, height_ = 960;
  static inline Vector2Int drawable_{540, 960};
  static inline float scale_ = 1;
  static inline Rect viewport_{0, 0, 540, 960};
};

}  // namespace Engine
