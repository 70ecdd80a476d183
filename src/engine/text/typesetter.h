#pragma once

#include <limits>
#include <string_view>

#include "engine/text/font_library.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_shaper.h"

namespace Engine {

/// Sets text: shapes it with the library's faces, breaks and aligns it in a box and rasterises its glyphs into the
/// atlas, which a renderer uploads. One thread at a time. Each layout shapes every line once (a few times more for
/// best fit and ellipses), so keep the result while text, style and box stay the same.
class Typesetter {
 public:
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  explicit Typesetter(FontLibrary fonts, int atlasPageSize = GlyphAtlas::kDefaultPageSize);

  const FontLibrary& Fonts() const { return fonts_; }
  GlyphAtlas& Atlas() { return glyphs_.Atlas(); }
  const GlyphAtlas& Atlas() const { return glyphs_.Atlas(); }

  /// Lays `text` out in a box of `box` pixels and rasterises what it shows. "\n" (or "\r\n") starts a new paragraph.
  TextLayout Layout(std::string_view text, const TextStyle& style, Vector2 box);

  /// The size `text` takes at the style's `PixelSize` (the largest, with best fit) when wrapped at `width` (not
  /// wrapped when the style does not wrap): its widest line and the height of its lines. `kUnbounded` gives the width
  /// of the longest paragraph. Shapes the text; rasterises nothing.
  Vector2 PreferredSize(std::string_view text, const TextStyle& style, float width = kUnbounded);

  /// Shapes one line of text as it would be set, without rasterising.
  ShapedText Shape(std::string_view text, const Font& font, float pixelSize, bool alreadyVisualOrder = false) const;

  FontMetrics Metrics(const Font& font, float pixelSize) const { return fonts_.Face(font).Metrics(pixelSize); }

  /// Forgets every rasterised glyph and empties the atlas, e.g. when the screen density changes.
  void Clear() { glyphs_.Clear(); }

 private:
  FontLibrary fonts_;
  GlyphCache glyphs_;
};

}  // namespace Engine
