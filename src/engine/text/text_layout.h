#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/text/font_face.h"

namespace Engine {

enum class HorizontalAlignment { Left, Center, Right, Justified };
enum class VerticalAlignment { Top, Middle, Bottom };

/// What happens to text that does not fit its box.
enum class TextOverflow {
  /// Every line is kept, spilling out of the box.
  Overflow,
  /// Lines that do not fit the height are dropped; a line too wide for the box (no wrapping) loses the characters that
  /// do not fit.
  Truncate,
  /// As `Truncate`, with "…" ending the last line kept and any line cut short.
  Ellipsis,
};

/// How a text is set. Sizes are in device pixels: the font size times the canvas scale times the screen density.
struct TextStyle {
  Engine::Font Font;
  /// The size to set at; with `BestFit`, the largest one tried.
  float PixelSize = 16;
  HorizontalAlignment Horizontal = HorizontalAlignment::Left;
  VerticalAlignment Vertical = VerticalAlignment::Top;
  /// Baseline to baseline, as a multiple of the face's line height.
  float LineSpacing = 1;
  bool WordWrap = true;
  TextOverflow Overflow = TextOverflow::Overflow;
  /// Shrinks from `PixelSize` in whole-pixel steps down to `MinPixelSize` until the text fits the box without a word
  /// broken by character; the smallest size is used when none does.
  bool BestFit = false;
  float MinPixelSize = 8;
  /// The text is already in display order: it is set left to right with no bidirectional reordering.
  bool AlreadyVisualOrder = false;
  Engine::Color Color = Engine::Color::White();
};

/// One glyph to draw: a rectangle in pixels and the matching block of an atlas page, texel for texel.
struct GlyphQuad {
  /// Relative to the box's bottom-left corner, y up; corners on whole pixels.
  Rect Position;
  /// Texture coordinates in [0, 1] on page `Page`, v from the bottom row; Uv's corners match Position's.
  Rect Uv;
  int Page = 0;
  /// Byte offset in the text of the first character the glyph draws.
  uint32_t Cluster = 0;
  Engine::Color Color;
};

/// One line as laid out.
struct TextLine {
  /// Bytes [Start, End) of the text the line shows (spaces it broke on excluded, an added "…" not counted).
  uint32_t Start = 0, End = 0;
  /// Left edge of the line's pen and its baseline, from the box's bottom-left corner.
  float Left = 0, Baseline = 0;
  float Width = 0;
  /// Quads [FirstQuad, FirstQuad + QuadCount) draw this line.
  int FirstQuad = 0, QuadCount = 0;
  /// The line was cut short (and, with an ellipsis, ends in "…").
  bool Truncated = false;
};

/// Text laid out in a box. Quads refer to pages of the atlas as it was at `AtlasGeneration`; when the atlas has been
/// cleared since, lay the text out again.
struct TextLayout {
  std::vector<TextLine> Lines;
  std::vector<GlyphQuad> Quads;
  /// The size the text was set at (below the style's with best fit).
  float PixelSize = 0;
  /// The widest line and the height from the first line's ascent to the last line's descent, as shown.
  Vector2 Size{0};
  /// Width with no wrapping at all, and height when wrapped at the box's width, before any line is dropped: what a
  /// layout group asks of the text.
  Vector2 PreferredSize{0};
  /// Every character is shown, inside the box.
  bool Fits = true;
  uint64_t AtlasGeneration = 0;
};

}  // namespace Engine
