#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// A small generated image: white with coverage in alpha, bottom row first, and the border that 9-slicing keeps.
struct ShapeImage {
  int Width = 0, Height = 0;
  std::vector<Color32> Pixels;
  /// Left, bottom, right, top, in texels.
  Vector4 Border{0};

  Color32 At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

/// The pictures behind rounded panels, made texel by texel. Colour is always white, so that tinting gives any colour
/// and filtering never darkens an edge; anti-aliasing is in alpha.
namespace ShapePixels {

/// A rounded rectangle filling the image, corners of `radius` texels. With `outline` above zero, only a ring that
/// many texels wide. The stretchable middle is two texels.
ShapeImage RoundedRect(float radius, float outline = 0);

/// The soft shadow of a rounded rectangle of corner `radius`: alpha falls off over `blur` texels either side of its
/// edge. The shape's edge lies `ShadowOutset(blur)` texels inside the image's edge.
ShapeImage Shadow(float radius, float blur);
int ShadowOutset(float blur);

}  // namespace ShapePixels
}  // namespace Engine
