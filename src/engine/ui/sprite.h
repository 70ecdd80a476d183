#pragma once

#include <memory>

#include "engine/core/math.h"

namespace Engine {

class Texture;

/// A part of a texture to draw: its texel rectangle, the border that 9-slicing keeps unstretched, its pivot, and
/// how many texels make one canvas unit. Plain value; the texture is shared.
struct Sprite {
  std::shared_ptr<Engine::Texture> Texture;
  /// The whole texture's size in texels; what texture coordinates divide by.
  Vector2 TextureSize{0};
  /// Texels of the texture the sprite shows; rows count from the bottom.
  Engine::Rect Rect;
  /// Left, bottom, right, top, in texels inward from the rectangle's edges.
  Vector4 Border{0};
  /// A fraction of the rectangle.
  Vector2 Pivot{0.5F};
  /// Texels per canvas unit: 2 makes a texture drawn at double density look its natural size.
  float PixelsPerUnit = 1;

  /// All of `texture`.
  static Sprite Whole(std::shared_ptr<Engine::Texture> texture, Vector4 border = Vector4(0), float pixelsPerUnit = 1);

  /// No texture size: draws as a solid block.
  bool Empty() const { return TextureSize.x <= 0 || TextureSize.y <= 0; }
  /// The rectangle in texture coordinates, 0..1.
  Engine::Rect Uv() const;
  /// The rectangle's size in canvas units.
  Vector2 Size() const { return Rect.Size() / PixelsPerUnit; }
  bool HasBorder() const { return Border != Vector4(0); }
};

}  // namespace Engine
