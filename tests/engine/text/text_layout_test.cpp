/*
 * Lays text out with the shared standard typesetter and checks line breaking, best fit, overflow,
 * alignment and the atlas texels behind a glyph. Expected widths and heights are measured through
 * the typesetter itself, so the tests do not hard-code the fonts' dimensions. Y grows upwards
 * throughout, with the bottom of the box at 0. Every test uses the same typesetter, so its glyph
 * atlas may already hold glyphs from earlier ones.
 */
#include <gtest/gtest.h>

#include "text_fixture.h"

namespace Engine {
namespace {

using Testing::CharacterAt;
using Testing::LineText;
using Testing::StandardTypesetter;

std::vector<std::string> LineTexts(std::string_view text, const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const TextLine& line : layout.Lines) lines.push_back(LineText(text, line));
  return lines;
}

TEST(TextLayout, BreaksAtNewlinesAndAtTheBoxWidth) {
  Typesetter& typesetter = StandardTypesetter();
  const TextStyle style{.PixelSize = 20};
  // The wider of the two halves, so that each half fits on a line of its own while the whole text
  // does not.
  const float twoWords =
      std::max(typesetter.PreferredSize("one two", style).x, typesetter.PreferredSize("three four", style).x);
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // Empty expected lines mean that the exact breaks depend on the font, so only general rules are
  // checked. In the third case "\r\n" counts as one break and the "\n" after it leaves an empty
  // line, which makes four lines in all.
  const Case cases[] = {
      {"one two three four", twoWords + 2, {"one two", "three four"}},
      {"one two three four", Typesetter::kUnbounded, {"one two three four"}},
      {"one\ntwo\r\n\nthree", Typesetter::kUnbounded, {"one", "two", "", "three"}},
      // A word that is wider than the box alone breaks by character; ideographs break anywhere.
      {"abcdefghijklmnopqrstuvwxyz", twoWords, {}},
      {"日本語のテキストを折り返します", twoWords, {}},
  };
  for (const Case& c : cases) {
    const TextLayout layout = typesetter.Layout(c.text, style, {c.width, 1000});
    const auto lines = LineTexts(c.text, layout);
    if (!c.lines.empty()) EXPECT_EQ(lines, c.lines) << c.text;
    std::string joined;
    for (const auto& line : lines) joined += line;
    // Breaking inside a word must lose no character, so the joined lines equal the text. This
    // cannot hold for the first case, where the space at the break belongs to neither line.
    if (c.lines.empty()) {
      EXPECT_GT(lines.size(), 1U) << c.text;
      EXPECT_EQ(joined, c.text);
    }
    for (const TextLine& line : layout.Lines) EXPECT_LE(line.Width, c.width + 0.01F) << c.text;
    // Baselines fall from line to line, so the earlier one minus the later one is a positive line
    // height.
    for (size_t i = 1; i < layout.Lines.size(); ++i) {
      EXPECT_NEAR(layout.Lines[i - 1].Baseline - layout.Lines[i].Baseline,
                  typesetter.Metrics(style.Font, style.PixelSize).LineHeight, 1.0F);
    }
  }
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
  Typesetter& typesetter = StandardTypesetter();
  const std::string text = "A calm painting game for a portrait phone screen";
  const Vector2 box{220, 90};
  const TextStyle style{.PixelSize = 60, .BestFit = true, .MinPixelSize = 8};
  const TextLayout layout = typesetter.Layout(text, style, box);
  EXPECT_LT(layout.PixelSize, 60);
  EXPECT_TRUE(layout.Fits);
  EXPECT_LE(layout.Size.y, box.y);
  // Lays the text out one pixel larger without best fit; that this fails shows the chosen size was
  // the largest whole step that fits.
  const TextLayout oneLarger = typesetter.Layout(text, {.PixelSize = layout.PixelSize + 1}, box);
  EXPECT_FALSE(oneLarger.Fits) << "at " << layout.PixelSize + 1;

  // PixelSize is the upper limit, so a short text stays at 60 and does not grow to fill the box.
  EXPECT_EQ(typesetter.Layout("Hi", style, box).PixelSize, 60);
  // MinPixelSize is the floor: the size stops at 8 however much text there is.
  EXPECT_EQ(typesetter.Layout(text + text + text + text, style, {40, 20}).PixelSize, 8);
}

TEST(TextLayout, OverflowKeepsDropsOrEllipsizesLinesPastTheBox) {
  Typesetter& typesetter = StandardTypesetter();
  const std::string text = "one two three four five six seven eight";
  const TextStyle base{.PixelSize = 20};
  const FontMetrics metrics = typesetter.Metrics(base.Font, base.PixelSize);
  // The first line takes ascent plus descent and the second adds one line height; the extra 1
  // absorbs rounding without making room for a third.
  const Vector2 box{90, metrics.Ascent + metrics.Descent + metrics.LineHeight + 1};  // two lines
  const size_t allLines = typesetter.Layout(text, base, {box.x, 1000}).Lines.size();
  // With two lines or fewer the three overflow modes would all give the same result, and the cases
  // below would prove nothing.
  ASSERT_GT(allLines, 2U);

  const std::pair<TextOverflow, size_t> cases[] = {
      {TextOverflow::Overflow, allLines}, {TextOverflow::Truncate, 2}, {TextOverflow::Ellipsis, 2}};
  for (auto [overflow, lineCount] : cases) {
    TextStyle style = base;
    style.Overflow = overflow;
    const TextLayout layout = typesetter.Layout(text, style, box);
    ASSERT_EQ(layout.Lines.size(), lineCount);
    // Fits stays false even when lines were dropped, since it tells whether the whole text had
    // room.
    EXPECT_FALSE(layout.Fits);
    const TextLine& last = layout.Lines.back();
    // Only an added "…" reports the offset just past the line.
    const bool endsInEllipsis = layout.Quads.back().Cluster == last.End;
    EXPECT_EQ(endsInEllipsis, overflow == TextOverflow::Ellipsis);
    EXPECT_EQ(last.Truncated, overflow == TextOverflow::Ellipsis);
    // This mode keeps the lines below the box, so the bounds checked next do not apply to it.
    if (overflow == TextOverflow::Overflow) continue;
    for (const GlyphQuad& quad : layout.Quads) {
      EXPECT_GE(quad.Position.y, -1.0F);
      EXPECT_LE(quad.Position.x + quad.Position.width, box.x + 1);
    }
  }

  // Without wrapping, a line too wide loses its tail to the ellipsis.
  const TextLayout cut =
      typesetter.Layout(text, {.PixelSize = 20, .WordWrap = false, .Overflow = TextOverflow::Ellipsis}, box);
  ASSERT_EQ(cut.Lines.size(), 1U);
  EXPECT_TRUE(cut.Lines[0].Truncated);
  EXPECT_LE(cut.Lines[0].Width, box.x);
  // The line ends before the text does, which shows that characters were dropped and not merely
  // marked.
  EXPECT_LT(cut.Lines[0].End, text.size());
}

TEST(TextLayout, AlignsLinesInsideTheBox) {
  Typesetter& typesetter = StandardTypesetter();
  const Vector2 box{300, 100};
  struct Case {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    float left;    // of the line, as a fraction of the room left beside it
    float bottom;  // of the text block, as a fraction of the room left below it
  };
  const Case cases[] = {{HorizontalAlignment::Left, VerticalAlignment::Top, 0, 1},
                        {HorizontalAlignment::Center, VerticalAlignment::Middle, 0.5F, 0.5F},
                        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 1, 0}};
  for (const Case& c : cases) {
    const TextStyle style{.PixelSize = 24, .Horizontal = c.horizontal, .Vertical = c.vertical};
    const TextLayout layout = typesetter.Layout("Level", style, box);
    ASSERT_EQ(layout.Lines.size(), 1U);
    const TextLine& line = layout.Lines[0];
    const FontMetrics metrics = typesetter.Metrics(style.Font, style.PixelSize);
    EXPECT_NEAR(line.Left, (box.x - line.Width) * c.left, 0.5F);
    // The baseline minus the descent is the lower edge of the text block, as there is only one
    // line.
    EXPECT_NEAR(line.Baseline - metrics.Descent, (box.y - layout.Size.y) * c.bottom, 1.0F);
  }

  // Justified lines reach both edges; the paragraph's last line stays left.
  const std::string text = "one two three four five six";
  const TextLayout justified =
      typesetter.Layout(text, {.PixelSize = 20, .Horizontal = HorizontalAlignment::Justified}, {150, 1000});
  ASSERT_GT(justified.Lines.size(), 1U);
  const TextLine& first = justified.Lines.front();
  // A line's quads lie together in the layout's list, so first plus count minus one is its last
  // glyph.
  const GlyphQuad& lastInk = justified.Quads[static_cast<size_t>(first.FirstQuad + first.QuadCount - 1)];
  // The tolerance is wide because a glyph's ink can stop short of the space set aside for it.
  EXPECT_NEAR(lastInk.Position.x + lastInk.Position.width, 150, 3.0F);
  EXPECT_LT(justified.Lines.back().Width, 150);
}

TEST(TextLayout, QuadsSampleCoverageStoredBottomRowFirst) {
  Typesetter& typesetter = StandardTypesetter();
  // A "T" has its bar on top: the upper rows of its block must hold more ink than the lower ones.
  const TextLayout layout = typesetter.Layout("T", {.PixelSize = 40}, {100, 100});
  ASSERT_EQ(layout.Quads.size(), 1U);
  const GlyphQuad& quad = layout.Quads[0];
  const AtlasPage& page = typesetter.Atlas().Page(quad.Page);
  // Uv is a fraction of the page, so multiplying by the page size gives the texel: 0.25 of a 512
  // page is 128.
  const int x0 = static_cast<int>(quad.Uv.x * static_cast<float>(page.Size()));
  const int y0 = static_cast<int>(quad.Uv.y * static_cast<float>(page.Size()));
  // Adds up the coverage across one row of the glyph's block; row 0 is the bottom one.
  auto rowInk = [&](int row) {
    int ink = 0;
    for (int x = 0; x < static_cast<int>(quad.Position.width); ++x) ink += page.At(x0 + x, y0 + row);
    return ink;
  };
  // The top row crosses the whole bar and the bottom row only the stem. If rows were stored top
  // first, the two would swap and the comparison would fail.
  EXPECT_GT(rowInk(static_cast<int>(quad.Position.height) - 1), 4 * rowInk(0));
}

}  // namespace
}  // namespace Engine
