#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "text_fixture.h"

namespace Engine {
namespace {

using Testing::StandardTypesetter;

// Draws a layout's quads into a grey image the size of the box, as a renderer would with an R8 texture: each quad
// copies its block of the page texel for pixel. Row 0 of the image is its bottom row.
std::vector<uint8_t> Composite(const Typesetter& typesetter, const TextLayout& layout, int width, int height) {
  std::vector<uint8_t> image(static_cast<size_t>(width) * height);
  for (const GlyphQuad& quad : layout.Quads) {
    const AtlasPage& page = typesetter.Atlas().Page(quad.Page);
    const int u = static_cast<int>(quad.Uv.x * static_cast<float>(page.Size()));
    const int v = static_cast<int>(quad.Uv.y * static_cast<float>(page.Size()));
    for (int y = 0; y < static_cast<int>(quad.Position.height); ++y) {
      for (int x = 0; x < static_cast<int>(quad.Position.width); ++x) {
        const int px = static_cast<int>(quad.Position.x) + x, py = static_cast<int>(quad.Position.y) + y;
        if (px < 0 || py < 0 || px >= width || py >= height) continue;
        uint8_t& pixel = image[static_cast<size_t>(py) * width + px];
        pixel = std::max(pixel, page.At(u + x, v + y));
      }
    }
  }
  return image;
}

// Set TESSARY_TEXT_PREVIEW to a file name to get the sample as a binary PGM to look at.
TEST(TextPreview, EveryLineOfAMixedSampleInks) {
  Typesetter& typesetter = StandardTypesetter();
  const std::string text =
      "Quicksand: Tessary fi ffl AVA 0123\nПривет, мир ✓ ★ ←\nשלום עולם 123\nمرحبا بالعالم\nΚαλημέρα κόσμε";
  const int width = 520, height = 230;
  const TextLayout layout = typesetter.Layout(text, {.PixelSize = 30, .Horizontal = HorizontalAlignment::Center},
                                              {static_cast<float>(width), static_cast<float>(height)});
  ASSERT_EQ(layout.Lines.size(), 5U);
  EXPECT_TRUE(layout.Fits);
  const auto image = Composite(typesetter, layout, width, height);
  for (const TextLine& line : layout.Lines) {
    int ink = 0;
    for (int x = 0; x < width; ++x) ink += image[static_cast<size_t>(line.Baseline + 5) * width + x] > 128;
    EXPECT_GT(ink, 10) << "line at " << line.Baseline;
  }

  if (const char* path = std::getenv("TESSARY_TEXT_PREVIEW")) {
    std::ofstream file(path, std::ios::binary);
    file << "P5\n" << width << ' ' << height << "\n255\n";
    for (int y = height - 1; y >= 0; --y) {
      for (int x = 0; x < width; ++x) file.put(static_cast<char>(255 - image[static_cast<size_t>(y) * width + x]));
    }
  }
}

}  // namespace
}  // namespace Engine
