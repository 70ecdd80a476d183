/*
 * Shapes text with the fixture's shared typesetter and checks the glyphs that come back: which
 * face draws each character, in what order they stand, and how large they are. Shape is tested on
 * its own for faces and direction, while the size test also goes through Layout to the atlas
 * quads. A glyph points back to its text by Cluster, a byte offset into the UTF-8 string, so the
 * tests map bytes to characters before comparing.
 */
#include <gtest/gtest.h>

#include "text_fixture.h"

namespace Engine {
namespace {

using Testing::CharacterAt;
using Testing::StandardTypesetter;

TEST(TextShaping, EachCharacterTakesTheFirstFaceThatCoversIt) {
  // Per character of the text, the family expected to draw it; spaces stay with the run before them.
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {"Hello", {"Quicksand"}},
      {"Привет", {"DejaVu Sans"}},
      {"שלום עולם", {"DejaVu Sans"}},
      {"✓★←", {"DejaVu Sans"}},
      {"ok ✓ Да", {"Quicksand", "Quicksand", "Quicksand", "DejaVu Sans", "DejaVu Sans", "DejaVu Sans", "DejaVu Sans"}},
  };
  for (const auto& [text, families] : cases) {
    const ShapedText shaped = StandardTypesetter().Shape(text, {}, 20);
    ASSERT_FALSE(shaped.Glyphs.empty()) << text;
    const auto characters = DecodeUtf8(text);
    // Offsets and character positions part ways after the first multi-byte character. In "ok ✓ Да"
    // the tick is byte 3 and character 3, but the Д after it is byte 7 and character 5.
    for (const ShapedGlyph& glyph : shaped.Glyphs) {
      const auto at = std::find_if(characters.begin(), characters.end(),
                                   [&](const Codepoint& c) { return c.Offset == glyph.Cluster; });
      ASSERT_NE(at, characters.end());
      const size_t index = static_cast<size_t>(at - characters.begin());
      // A single family stands for the whole text; otherwise the list needs one entry per
      // character, spaces included, as it is indexed by character.
      EXPECT_EQ(glyph.Face->Family(), families.size() == 1 ? families[0] : families[index])
          << text << " at byte " << glyph.Cluster;
      // Glyph 0 is a font's missing-glyph box.
      EXPECT_NE(glyph.Index, 0U) << text << " has no glyph at byte " << glyph.Cluster;
    }
  }
}

TEST(TextShaping, RightToLeftScriptsReverseUnlessAlreadyInVisualOrder) {
  struct Case {
    const char* text;
    bool visualOrder;
    TextDirection direction;
    bool clustersRise;  // left to right
  };
  const Case cases[] = {
      {"שלום", false, TextDirection::RightToLeft, false}, {"مرحبا", false, TextDirection::RightToLeft, false},
      {"שלום", true, TextDirection::LeftToRight, true},   {"مرحبا", true, TextDirection::LeftToRight, true},
      {"Hello", false, TextDirection::LeftToRight, true},
  };
  for (const Case& c : cases) {
    const ShapedText shaped = StandardTypesetter().Shape(c.text, {}, 20, c.visualOrder);
    ASSERT_GE(shaped.Glyphs.size(), 3U) << c.text;
    EXPECT_EQ(shaped.Direction, c.direction) << c.text;
    for (size_t i = 1; i < shaped.Glyphs.size(); ++i) {
      // Compares two booleans, so one check serves both orders. Glyphs are stored from left to
      // right, which is why X must rise even where the clusters fall.
      EXPECT_EQ(shaped.Glyphs[i].Cluster > shaped.Glyphs[i - 1].Cluster, c.clustersRise)
          << c.text << (c.visualOrder ? " (visual order)" : "") << " glyph " << i;
      EXPECT_GT(shaped.Glyphs[i].X, shaped.Glyphs[i - 1].X);
    }
  }
}

TEST(TextShaping, LatinWordsInsideRightToLeftTextKeepTheirOwnOrder) {
  const std::string text = "אבג abc";
  const ShapedText shaped = StandardTypesetter().Shape(text, {}, 20);
  // The paragraph runs right to left, so the Latin word comes first from the left, letters in reading order.
  ASSERT_EQ(shaped.Glyphs.size(), 7U);
  EXPECT_EQ(shaped.Direction, TextDirection::RightToLeft);
  // Seven glyphs from the left: a, b, c, space, ג, ב, א. The last one is the first character of
  // the text, at byte 0.
  EXPECT_EQ(CharacterAt(text, shaped.Glyphs[0].Cluster), U'a');
  EXPECT_EQ(CharacterAt(text, shaped.Glyphs[2].Cluster), U'c');
  EXPECT_EQ(CharacterAt(text, shaped.Glyphs[6].Cluster), U'א');
}

TEST(TextShaping, DoubleSizeIsTwiceAsWideAndRasterisedAtThatSize) {
  Typesetter& typesetter = StandardTypesetter();
  const TextStyle small{.PixelSize = 16}, large{.PixelSize = 32};
  const std::string text = "Sharp mmm";
  EXPECT_NEAR(typesetter.Shape(text, {}, 32).Width / typesetter.Shape(text, {}, 16).Width, 2.0F, 0.04F);

  const TextLayout smallLayout = typesetter.Layout("m", small, {200, 100});
  const TextLayout largeLayout = typesetter.Layout("m", large, {200, 100});
  ASSERT_EQ(smallLayout.Quads.size(), 1U);
  ASSERT_EQ(largeLayout.Quads.size(), 1U);
  // The coverage itself is twice as wide, texel for pixel, not a small glyph stretched.
  const float pageSize = static_cast<float>(typesetter.Atlas().PageSize());
  for (const TextLayout* layout : {&smallLayout, &largeLayout}) {
    const GlyphQuad& quad = layout->Quads[0];
    // Uv is a fraction of the page, so multiplying by the page size gives texels. Equal texel and
    // pixel sizes on whole-pixel origins mean that sampling does not blur the glyph.
    EXPECT_FLOAT_EQ(quad.Uv.width * pageSize, quad.Position.width);
    EXPECT_FLOAT_EQ(quad.Uv.height * pageSize, quad.Position.height);
    EXPECT_EQ(quad.Position.x, std::floor(quad.Position.x));
    EXPECT_EQ(quad.Position.y, std::floor(quad.Position.y));
  }
  // The tolerance is in pixels: a small quad 12 wide accepts a large one from 22 to 26.
  EXPECT_NEAR(largeLayout.Quads[0].Position.width, 2 * smallLayout.Quads[0].Position.width, 2.0F);
  EXPECT_NEAR(largeLayout.Quads[0].Position.height, 2 * smallLayout.Quads[0].Position.height, 2.0F);
}

}  // namespace
}  // namespace Engine
