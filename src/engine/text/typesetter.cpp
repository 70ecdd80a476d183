/*
 * Sets text in stages: the string is split into paragraphs, each is measured, broken and shaped
 * into lines at one pixel size, and the lines are then aligned and turned into textured quads.
 * Best fit repeats the middle stage at smaller sizes over the same paragraphs, and overflow
 * handling drops or cuts lines before they are placed. Character indices count within a paragraph,
 * while offsets and clusters count bytes of the whole text. Glyphs are fetched from the cache only
 * in the last stage, so measuring and trying sizes leave the atlas alone.
 */
#include "engine/text/typesetter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/text/line_breaker.h"

namespace Engine {

namespace {

// Widths and heights are sums of fractional advances; this much over a limit still fits.
constexpr float kSlack = 0.01F;
constexpr std::u32string_view kEllipsis = U"\u2026";

// Yields one paragraph more than there are newlines, so empty text gives one empty paragraph and a
// trailing newline adds another. Each paragraph is told its start, which keeps its offsets
// relative to the whole text: "a\r\nb" becomes "a" at 0 and "b" at 3.
std::vector<ParagraphShaper> SplitParagraphs(const std::vector<const FontFace*>& chain, std::string_view text,
                                             bool alreadyVisualOrder) {
  std::vector<ParagraphShaper> paragraphs;
  for (size_t start = 0;;) {
    const size_t newline = text.find('\n', start);
    const size_t end = newline == std::string_view::npos ? text.size() : newline;
    // The test against `start` keeps an empty paragraph from looking at a byte before its own
    // beginning.
    const size_t contentEnd = end > start && text[end - 1] == '\r' ? end - 1 : end;
    paragraphs.emplace_back(chain, text.substr(start, contentEnd - start), alreadyVisualOrder,
                            static_cast<uint32_t>(start));
    if (newline == std::string_view::npos) return paragraphs;
    start = newline + 1;
  }
}

// `Paragraph` indexes both the paragraph list and `Draft::Measures`; `Break` holds character
// indices within that paragraph.
struct DraftLine {
  size_t Paragraph = 0;
  LineBreak Break;
  ShapedText Shaped;
  bool EndsParagraph = false;
  bool Truncated = false;
};

// Lines broken and shaped at one size, not yet placed.
struct Draft {
  float PixelSize = 0;
  FontMetrics Metrics;
  float LineAdvance = 0;
  // One entry per paragraph, kept after breaking because cutting a line needs the advances and
  // cluster starts again.
  std::vector<ParagraphShaper::Measures> Measures;
  std::vector<DraftLine> Lines;
  float Widest = 0;
  // Width of the longest paragraph before wrapping, whereas `Widest` is that of the widest line
  // after it.
  float NaturalWidth = 0;
  bool BrokeWord = false;

  // The first line takes ascent plus descent and each further one a line advance: with 12, 4 and
  // 20, three lines are 16 + 2 * 20 = 56 high.
  float HeightOf(size_t lines) const {
    return lines == 0 ? 0 : Metrics.Ascent + Metrics.Descent + static_cast<float>(lines - 1) * LineAdvance;
  }
  bool FitsIn(Vector2 box) const { return Widest <= box.x + kSlack && HeightOf(Lines.size()) <= box.y + kSlack; }
};

// Measures each paragraph whole first, since the breaker works on those advances, then shapes each
// resulting line on its own, because kerning and ligatures can differ at a break.
Draft Compose(const std::vector<ParagraphShaper>& paragraphs, const FontFace& primary, const TextStyle& style,
              float pixelSize, float width) {
  Draft draft{.PixelSize = pixelSize, .Metrics = primary.Metrics(pixelSize)};
  draft.LineAdvance = draft.Metrics.LineHeight * style.LineSpacing;
  // An infinite width gives nothing to wrap against, so wrapping is off whatever the style says.
  const bool wrap = style.WordWrap && std::isfinite(width);
  for (size_t index = 0; index < paragraphs.size(); ++index) {
    const ParagraphShaper& paragraph = paragraphs[index];
    auto& measures = draft.Measures.emplace_back(paragraph.Measure(pixelSize));
    const auto& characters = paragraph.Characters();
    const size_t end = TrimSpaces(characters, 0, characters.size());
    float natural = 0;
    for (size_t i = 0; i < end; ++i) natural += measures.Advances[i];
    draft.NaturalWidth = std::max(draft.NaturalWidth, natural);

    const auto breaks = BreakLines(characters, measures.Advances, measures.StartsCluster, width, wrap);
    for (size_t i = 0; i < breaks.size(); ++i) {
      const LineBreak& line = breaks[i];
      // A paragraph set on one line was shaped whole already.
      ShapedText shaped = line.First == 0 && line.Last == characters.size()
                              ? measures.Whole
                              : paragraph.Shape(line.First, line.Last, pixelSize);
      // Must read the width before `shaped` is moved into the line below.
      draft.Widest = std::max(draft.Widest, shaped.Width);
      draft.BrokeWord = draft.BrokeWord || line.BrokeWord;
      draft.Lines.push_back({index, line, std::move(shaped), i + 1 == breaks.size()});
    }
  }
  return draft;
}

// Shortens a line until it and `suffix` fit `maxWidth`, never splitting a cluster; keeps at least the suffix.
void CutLine(DraftLine& line, const ParagraphShaper& paragraph, const ParagraphShaper::Measures& measures,
             float pixelSize, float maxWidth, std::u32string_view suffix) {
  const auto& characters = paragraph.Characters();
  const size_t first = line.Break.First;
  const float suffixWidth = suffix.empty() ? 0 : paragraph.Shape(first, first, pixelSize, suffix).Width;
  // Start from the estimate the paragraph's advances give, then step back until the shaped line agrees.
  size_t end = first;
  // With advances of 10, a suffix of 8 and a limit of 35, two characters pass (28) and the third
  // does not (38), so `end` stops at 2.
  for (float width = 0; end < line.Break.Last && width + measures.Advances[end] + suffixWidth <= maxWidth + kSlack;
       ++end) {
    width += measures.Advances[end];
  }
  for (;;) {
    while (end > first && end < characters.size() && !measures.StartsCluster[end]) --end;
    // Trimming before shaping puts the suffix right after the last word instead of after a gap.
    const size_t last = TrimSpaces(characters, first, end);
    ShapedText shaped = paragraph.Shape(first, last, pixelSize, suffix);
    if (shaped.Width <= maxWidth + kSlack || last == first) {
      // Storing the shorter range makes the reported end of the line match what is drawn.
      line.Break.Last = last;
      line.Shaped = std::move(shaped);
      line.Truncated = true;
      return;
    }
    // `last` is past `first` here, so each round drops at least one character and the loop ends.
    end = last - 1;
  }
}

// A line's end may equal the character count, which has no entry in the list and maps to the
// paragraph's end.
uint32_t OffsetOf(const ParagraphShaper& paragraph, size_t character) {
  const auto& characters = paragraph.Characters();
  return character < characters.size() ? characters[character].Offset : paragraph.EndOffset();
}

}  // namespace

Typesetter::Typesetter(FontLibrary fonts, int atlasPageSize) : fonts_(std::move(fonts)), glyphs_(atlasPageSize) {}

ShapedText Typesetter::Shape(std::string_view text, const Font& font, float pixelSize, bool alreadyVisualOrder) const {
  return ShapeLine(fonts_.Chain(font), text, pixelSize, alreadyVisualOrder);
}

// Composes once at the style's full size; neither the best fit search nor overflow cutting takes
// part.
Vector2 Typesetter::PreferredSize(std::string_view text, const TextStyle& style, float width) {
  const auto paragraphs = SplitParagraphs(fonts_.Chain(style.Font), text, style.AlreadyVisualOrder);
  const Draft draft = Compose(paragraphs, fonts_.Face(style.Font), style, style.PixelSize, width);
  return {draft.Widest, draft.HeightOf(draft.Lines.size())};
}

// Positions are measured from the box's bottom left corner with y up. The order matters: the size
// is settled first, then `Fits` and the preferred size are recorded, and only then are lines
// dropped or cut.
TextLayout Typesetter::Layout(std::string_view text, const TextStyle& style, Vector2 box) {
  const FontFace& primary = fonts_.Face(style.Font);
  const auto paragraphs = SplitParagraphs(fonts_.Chain(style.Font), text, style.AlreadyVisualOrder);

  Draft draft = Compose(paragraphs, primary, style, style.PixelSize, box.x);
  if (style.BestFit) {
    // Sizes step down a whole pixel at a time from the largest; the last step lands on the smallest exactly.
    const float largest = style.PixelSize, smallest = std::min(std::max(style.MinPixelSize, 1.0F), largest);
    // From 20 down to 12.5 there are 7 steps: step 6 is 14 and step 7 is 12.5 itself instead of
    // 13.
    const int steps = static_cast<int>(std::floor(largest - smallest));
    auto sizeAt = [&](int step) { return step >= steps ? smallest : largest - static_cast<float>(step); };
    // With word wrap, a size that had to break inside a word counts as too large even if the lines
    // fit the box.
    auto fits = [&](const Draft& d) { return d.FitsIn(box) && !(style.WordWrap && d.BrokeWord); };
    if (!fits(draft)) {
      // Fitting only gets easier as the size drops: find the first step that fits.
      int low = 1, high = steps;
      std::optional<Draft> found;
      while (low <= high) {
        const int middle = (low + high) / 2;
        Draft candidate = Compose(paragraphs, primary, style, sizeAt(middle), box.x);
        if (fits(candidate)) {
          // Later candidates have lower steps and so larger sizes, which makes the last one stored
          // the largest that fitted.
          found = std::move(candidate);
          high = middle - 1;
        } else {
          low = middle + 1;
        }
      }
      // The smallest size is used when nothing fitted, and also when the range is under one pixel
      // and the search had no steps to try.
      draft = found ? std::move(*found) : Compose(paragraphs, primary, style, smallest, box.x);
    }
  }

  // Taken before overflow handling, so these values describe the full text, not what is left after
  // cutting.
  TextLayout layout{.PixelSize = draft.PixelSize,
                    .PreferredSize = {draft.NaturalWidth, draft.HeightOf(draft.Lines.size())},
                    .Fits = draft.FitsIn(box)};

  if (style.Overflow != TextOverflow::Overflow) {
    const bool ellipsis = style.Overflow == TextOverflow::Ellipsis;
    // Counts the lines that fit by height; a box too low for even one line keeps none.
    size_t kept = 0;
    while (kept < draft.Lines.size() && draft.HeightOf(kept + 1) <= box.y + kSlack) ++kept;
    const bool dropped = kept < draft.Lines.size();
    draft.Lines.resize(kept);
    for (size_t i = 0; i < kept; ++i) {
      DraftLine& line = draft.Lines[i];
      // The last kept line gets an ellipsis when lines below it were dropped, even if it is narrow
      // enough itself.
      const bool endsEarly = dropped && ellipsis && i + 1 == kept;
      if (endsEarly || line.Shaped.Width > box.x + kSlack) {
        CutLine(line, paragraphs[line.Paragraph], draft.Measures[line.Paragraph], draft.PixelSize, box.x,
                ellipsis ? kEllipsis : std::u32string_view{});
      }
    }
  }

  const size_t count = draft.Lines.size();
  const float blockHeight = draft.HeightOf(count);
  // An unbounded side is replaced by the text's own extent, which keeps the alignment sums finite.
  const float boxWidth = std::isfinite(box.x) ? box.x : draft.Widest;
  const float boxHeight = std::isfinite(box.y) ? box.y : blockHeight;
  // Top edge of the block: a 40 high block in a 100 high box starts at 70 for middle, leaving 30
  // above and below.
  const float top = style.Vertical == VerticalAlignment::Top      ? boxHeight
                    : style.Vertical == VerticalAlignment::Middle ? (boxHeight + blockHeight) * 0.5F
                                                                  : blockHeight;
  const float pageSize = static_cast<float>(glyphs_.Atlas().PageSize());
  float widest = 0;
  for (size_t index = 0; index < count; ++index) {
    const DraftLine& line = draft.Lines[index];
    const ParagraphShaper& paragraph = paragraphs[line.Paragraph];
    // Baselines sit on whole pixels so that light hinting's vertical snapping holds on screen.
    const float baseline = std::round(top - draft.Metrics.Ascent - static_cast<float>(index) * draft.LineAdvance);
    float width = line.Shaped.Width;
    float left = 0;
    switch (style.Horizontal) {
      case HorizontalAlignment::Left: break;
      // A line wider than the box gets a negative left edge and sticks out equally on both sides.
      case HorizontalAlignment::Center: left = (boxWidth - width) * 0.5F; break;
      case HorizontalAlignment::Right: left = boxWidth - width; break;
      case HorizontalAlignment::Justified: break;
    }
    // A suffix at the very end of the text reports an offset with no byte behind it, hence the
    // bounds test.
    auto isSpace = [&](const ShapedGlyph& g) { return g.Cluster < text.size() && text[g.Cluster] == ' '; };
    float spacing = 0;
    // Paragraph ends and cut lines keep their natural spacing. Otherwise the slack is shared among
    // the spaces: 30 spare pixels over 3 spaces widen each by 10.
    if (style.Horizontal == HorizontalAlignment::Justified && !line.EndsParagraph && !line.Truncated) {
      const auto spaces = std::count_if(line.Shaped.Glyphs.begin(), line.Shaped.Glyphs.end(), isSpace);
      if (spaces > 0 && boxWidth > width) {
        spacing = (boxWidth - width) / static_cast<float>(spaces);
        width = boxWidth;
      }
    }
    widest = std::max(widest, width);

    TextLine placed{.Start = OffsetOf(paragraph, line.Break.First),
                    .End = OffsetOf(paragraph, line.Break.Last),
                    .Left = left,
                    .Baseline = baseline,
                    .Width = width,
                    .FirstQuad = static_cast<int>(layout.Quads.size()),
                    .Truncated = line.Truncated};
    float shift = 0;
    for (const ShapedGlyph& glyph : line.Shaped.Glyphs) {
      const float pen = left + glyph.X + shift;
      // Grows after `pen` is taken, so the space stays put and what follows moves. It must also
      // come before the ink test, which skips blank glyphs.
      if (isSpace(glyph)) shift += spacing;
      // Splits the pen into a whole pixel and a fraction step; flooring keeps the fraction
      // positive left of zero. If there were 4 steps, 10.3 would give pixel 10, step 1, and 10.9
      // would round to step 4 and carry to pixel 11, step 0.
      float whole = std::floor(pen);
      int subpixel = static_cast<int>(std::lround((pen - whole) * GlyphCache::kSubpixelSteps));
      if (subpixel == GlyphCache::kSubpixelSteps) whole += 1, subpixel = 0;
      const CachedGlyph& cached = glyphs_.Get(*glyph.Face, glyph.Index, draft.PixelSize, subpixel);
      if (!cached.HasInk()) continue;
      const AtlasRect& texels = cached.Texels;
      const float x = whole + static_cast<float>(cached.Left);
      // `Top` is the bitmap's upper edge above the baseline, so subtracting the height gives the
      // quad's lower edge.
      const float y = baseline + std::round(glyph.Y) + static_cast<float>(cached.Top - texels.Height);
      layout.Quads.push_back(
          {.Position = {x, y, static_cast<float>(texels.Width), static_cast<float>(texels.Height)},
           .Uv = {static_cast<float>(texels.X) / pageSize, static_cast<float>(texels.Y) / pageSize,
                  static_cast<float>(texels.Width) / pageSize, static_cast<float>(texels.Height) / pageSize},
           .Page = cached.Page,
           .Cluster = glyph.Cluster,
           .Color = style.Color});
    }
    // Inkless glyphs add no quad, so this can be less than the glyph count, and 0 for a blank
    // line.
    placed.QuadCount = static_cast<int>(layout.Quads.size()) - placed.FirstQuad;
    layout.Lines.push_back(placed);
  }
  layout.Size = {widest, blockHeight};
  // Read after the glyph lookups, so it is the generation current when the layout is returned.
  layout.AtlasGeneration = glyphs_.Atlas().Generation();
  return layout;
}

}  // namespace Engine
