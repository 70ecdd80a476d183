/*
 * Checks the generated shape images by the alpha of single texels: along the middle row, at a
 * corner and across the edge. The border tells which part of an image stays unstretched, so the
 * tests look on both sides of it.
 */
#include "engine/ui/shape_pixels.h"

#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

TEST(ShapePixels, RoundedRectIsOpaqueInsideClearPastTheCornerAndSoftOnTheArc) {
  const ShapeImage image = ShapePixels::RoundedRect(8);
  // Two corners of 8 and two texels between them to stretch, 8 + 2 + 8.
  ASSERT_EQ(image.Width, 18);
  EXPECT_EQ(image.Border, Vector4(8));
  EXPECT_EQ(image.At(9, 9).a, 255) << "middle";
  EXPECT_EQ(image.At(0, 9).a, 255) << "straight edge, up to the last texel";
  EXPECT_EQ(image.At(0, 0).a, 0) << "corner";
  int soft = 0;
  for (const Color32& texel : image.Pixels) {
    soft += texel.a > 0 && texel.a < 255;
    // The bitwise AND is 255 only when all three channels are.
    EXPECT_EQ(texel.r & texel.g & texel.b, 255) << "white everywhere, so filtering never darkens an edge";
  }
  EXPECT_GT(soft, 8) << "the arc is anti-aliased";
  // Symmetric in both axes.
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      EXPECT_EQ(image.At(x, y).a, image.At(image.Width - 1 - x, y).a);
      EXPECT_EQ(image.At(x, y).a, image.At(x, image.Height - 1 - y).a);
    }
}

TEST(ShapePixels, OutlineKeepsOnlyARing) {
  const ShapeImage ring = ShapePixels::RoundedRect(8, 2);
  EXPECT_EQ(ring.At(9, 9).a, 0) << "hollow middle";
  EXPECT_EQ(ring.At(0, 9).a, 255);
  EXPECT_EQ(ring.At(1, 9).a, 255);
  EXPECT_EQ(ring.At(2, 9).a, 0);
}

TEST(ShapePixels, ShadowFallsOffAcrossTheShapesEdge) {
  const float blur = 10;
  const ShapeImage shadow = ShapePixels::Shadow(6, blur);
  const int outset = ShapePixels::ShadowOutset(blur);
  const int middle = shadow.Height / 2;
  EXPECT_EQ(outset, 10);
  // The unstretched part reaches past the corner radius by the blur on either side of the edge, 10
  // + 6 + 10 = 26.
  EXPECT_EQ(shadow.Border, Vector4(outset + 6 + outset));
  EXPECT_NEAR(shadow.At(outset, middle).a, 128, 24) << "half dark on the edge";
  EXPECT_LT(shadow.At(0, middle).a, 8) << "nearly clear where the image ends";
  EXPECT_GT(shadow.At(static_cast<int>(shadow.Border.x), middle).a, 248) << "dark where the middle stretches";
  // Alpha may level off but never drops on the way inwards.
  for (int x = 1; x <= middle; ++x) EXPECT_GE(shadow.At(x, middle).a, shadow.At(x - 1, middle).a) << x;
}

}  // namespace
}  // namespace Engine::Testing
