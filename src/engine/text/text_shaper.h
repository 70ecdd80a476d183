#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/utf8.h"

namespace Engine {

enum class TextDirection { LeftToRight, RightToLeft };

/// A glyph placed on a line, in pixels: x from the line's left edge, y up from the baseline.
struct ShapedGlyph {
  const FontFace* Face = nullptr;
  /// The glyph's index in `Face`.
  uint32_t Index = 0;
  /// Where the glyph's origin goes.
  float X = 0, Y = 0;
  float Advance = 0;
  /// Byte offset of the first character the glyph draws.
  uint32_t Cluster = 0;
};

/// Shaped glyphs in visual order, left to right.
struct ShapedText {
  std::vector<ShapedGlyph> Glyphs;
  /// The sum of the advances.
  float Width = 0;
  /// The direction of the paragraph the glyphs came from.
  TextDirection Direction = TextDirection::LeftToRight;
};

/// One paragraph of text (no line breaks) ready for shaping: its characters, the face that draws each one, and its
/// base direction. Each face covers a run of characters: the first face of the chain that has a glyph for it, with
/// spaces and marks kept on the face of the character before them.
class ParagraphShaper {
 public:
  /// `chain` is the requested face then its fallbacks; `offset` is added to every byte offset reported.
  /// `alreadyVisualOrder` text is laid left to right as it stands, with no bidirectional reordering.
  ParagraphShaper(std::vector<const FontFace*> chain, std::string_view text, bool alreadyVisualOrder,
                  uint32_t offset = 0);

  TextDirection Direction() const { return direction_; }
  const std::vector<Codepoint>& Characters() const { return characters_; }
  /// Byte offset just past the paragraph.
  uint32_t EndOffset() const { return endOffset_; }
  const FontFace& FaceOf(size_t character) const { return *faces_[character]; }

  /// Shapes characters [first, last), then `suffix`, with kerning and ligatures, reordered for display unless the
  /// text is already in visual order. Glyphs of the suffix report the offset of character `last`. Costs one shaping
  /// pass; an empty range with no suffix costs nothing.
  ShapedText Shape(size_t first, size_t last, float pixelSize, std::u32string_view suffix = {}) const;

  /// Per character, its part of the advance when the whole paragraph is shaped at `pixelSize` (a cluster's advance
  /// goes to its first character), and whether a line may start there without splitting a cluster.
  struct Measures {
    /// The paragraph shaped as a whole.
    ShapedText Whole;
    std::vector<float> Advances;
    std::vector<bool> StartsCluster;
  };
  Measures Measure(float pixelSize) const;

 private:
  std::vector<const FontFace*> chain_;
  std::vector<Codepoint> characters_;
  std::vector<const FontFace*> faces_;
  TextDirection direction_ = TextDirection::LeftToRight;
  bool visualOrder_;
  uint32_t endOffset_;
};

/// Shapes one line of `text` with `chain` (see `ParagraphShaper`). Line breaks in it are shaped like any character.
ShapedText ShapeLine(std::vector<const FontFace*> chain, std::string_view text, float pixelSize,
                     bool alreadyVisualOrder = false);

}  // namespace Engine
