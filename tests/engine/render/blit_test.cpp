/*
 * Checks how a source texture is copied into a render target by filling the target with a known
 * colour, blitting over it and comparing the pixels read back. The tests cover the plain copy, an
 * alpha-blending material, exact bytes in two formats, a blit confined to a rectangle, and a
 * target used as its own source.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "render_fixture.h"

namespace Engine {
namespace {

using BlitTest = RenderTest;

TEST_F(BlitTest, CopiesTexelsWithoutBlendingUnlessTheMaterialAsks) {
  // Alpha is data: a transparent texel keeps its colour, and nothing underneath shows through.
  const std::vector<Color32> texels = {{200, 100, 50, 0}, {10, 20, 30, 128}, {255, 255, 255, 1}, {0, 0, 0, 255}};
  const auto source = TextureOf(2, 2, texels);
  const auto target = TargetOf(2, 2);

  Fill(target, Color::White());
  graphics.Blit(source.get(), target.get());
  EXPECT_EQ(ReadAll(*target), texels);

  Material blend(graphics.BlitCopyShader());
  blend.SetState({.Blend = BlendMode::Alpha});
  Fill(target, Color::White());
  graphics.Blit(source.get(), target.get(), blend);
  // Only the texels with alpha 0 and 255 are compared: there the result is purely target or purely
  // source, so no rounding of the blend enters.
  const std::vector<Color32> blended = ReadAll(*target);
  EXPECT_EQ(blended[0], (Color32{255, 255, 255, 255})) << "alpha 0 leaves the white underneath";
  EXPECT_EQ(blended[3], (Color32{0, 0, 0, 255}));
}

TEST_F(BlitTest, PointFilteringKeepsEveryByte) {
  // A 256-wide row holds every code once, stretched to twice its width: point filtering must neither mix
  // neighbours nor round them off.
  std::vector<Color32> ramp(256);
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<uint8_t>(code);
    // The product wraps at 256, so code 37 stores 259 - 256 = 3 in blue.
    ramp[code] = {byte, static_cast<uint8_t>(255 - code), static_cast<uint8_t>(code * 7), byte};
  }
  const struct {
    TextureFormat source;
    RenderTextureFormat target;
  } cases[] = {{TextureFormat::R8, RenderTextureFormat::R8}, {TextureFormat::RGBA8, RenderTextureFormat::RGBA8}};
  for (const auto& format : cases) {
    const auto source = Texture::Create(256, 1, {.Format = format.source, .Filter = FilterMode::Point});
    for (int x = 0; x < 256; ++x) source->SetPixel(x, 0, ramp[x]);
    source->Apply();
    const auto target = TargetOf(512, 1, format.target);
    graphics.Blit(source.get(), target.get());

    const std::vector<Color32> read = ReadAll(*target);
    for (int x = 0; x < 512; ++x) {
      // Target texels 2k and 2k + 1 both come from source texel k: 510 and 511 read code 255.
      const Color32 code = ramp[x / 2];
      const Color32 expected = format.target == RenderTextureFormat::R8 ? Color32{code.r, 0, 0, 255} : code;
      ASSERT_EQ(read[x], expected) << "texel " << x << ", R8: " << (format.target == RenderTextureFormat::R8);
    }
  }
}

TEST_F(BlitTest, AreaBlitChangesOnlyItsRectAndSamplesUnderEachPixel) {
  constexpr int kSize = 16;
  std::vector<Color32> pattern(kSize * kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x)
      pattern[y * kSize + x] = {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 7, 255};
  }
  const auto source = TextureOf(kSize, kSize, pattern);
  const auto target = TargetOf(kSize, kSize);
  // The pattern's blue is 7 throughout, so a background pixel cannot pass for a copied one.
  const Color32 background{0, 0, 255, 0};
  Fill(target, background.ToColor());

  const PixelRect area{3, 5, 4, 2};
  Material copy(graphics.BlitCopyShader());
  graphics.Blit(source.get(), target.get(), copy, area);

  const std::vector<Color32> read = ReadAll(*target);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The area holds x 3 to 6 and y 5 to 6. Inside it the expected texel has the pixel's own
      // coordinates: the source is laid over the whole target, not squeezed into the area.
      const bool inside = PixelRect{3, 5, 4, 2}.Contains({x, y, 1, 1});
      ASSERT_EQ(read[y * kSize + x], inside ? pattern[y * kSize + x] : background) << x << ", " << y;
    }
  }
}

TEST_F(BlitTest, RefusesToReadTheTextureItWrites) {
  const auto target = TargetOf(4, 4);
  EXPECT_THROW(graphics.Blit(target->ColorTexture().get(), target.get()), ArgumentError);
}

}  // namespace
}  // namespace Engine
