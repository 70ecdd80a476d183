/*
 * Turns a paragraph of UTF-8 into positioned glyphs, using FriBidi for character types and
 * direction and Raqm for shaping. The constructor does the work that does not depend on size: it
 * decodes the text, finds the base direction and gives each character a face from the chain.
 * `Shape` can then set any range of characters at any pixel size, with an optional suffix, and
 * `Measure` runs it over the whole paragraph to get advances per character. Glyphs refer back to
 * the text by byte offset, not by character index.
 */
#include "engine/text/text_shaper.h"

#include <fribidi.h>
#include <raqm.h>

#include <fmt/format.h>
#include <algorithm>
#include <memory>

#include "engine/core/failure.h"

namespace Engine {

namespace {

// Left-to-right override: the bidirectional algorithm treats everything after it as strong left-to-right text.
constexpr char32_t kLeftToRightOverride = 0x202D;

// Lets a unique_ptr own the layout, so the throws in `Shape` release it too.
struct RaqmDeleter {
  void operator()(raqm_t* layout) const { raqm_destroy(layout); }
};

// Characters that belong to the run of the character before them rather than choosing a face of their own.
bool FollowsPrevious(FriBidiCharType type) {
  // These are combining marks, boundary neutrals such as the zero-width joiner, and white space.
  return type == FRIBIDI_TYPE_NSM || type == FRIBIDI_TYPE_BN || type == FRIBIDI_TYPE_WS;
}

}  // namespace

ParagraphShaper::ParagraphShaper(std::vector<const FontFace*> chain, std::string_view text, bool alreadyVisualOrder,
                                 uint32_t offset)
    : chain_(std::move(chain)),
      characters_(DecodeUtf8(text)),
      visualOrder_(alreadyVisualOrder),
      endOffset_(offset + static_cast<uint32_t>(text.size())) {
  // The first face must exist because it also takes the characters that no face in the chain
  // covers.
  if (chain_.empty() || chain_.front() == nullptr) throw NullError("A paragraph needs at least one face");
  std::vector<FriBidiChar> values(characters_.size());
  for (size_t i = 0; i < characters_.size(); ++i) {
    values[i] = characters_[i].Value;
    // Makes offsets relative to the larger text: in a paragraph that starts at byte 20, the
    // character at byte 3 reports 23.
    characters_[i].Offset += offset;
  }
  std::vector<FriBidiCharType> types(values.size());
  // Needed for text in visual order as well, since the choice of faces below reads the types.
  fribidi_get_bidi_types(values.data(), static_cast<FriBidiStrIndex>(values.size()), types.data());
  if (!visualOrder_) {
    const FriBidiParType base = fribidi_get_par_direction(types.data(), static_cast<FriBidiStrIndex>(types.size()));
    // Text with no strong letters, such as digits alone, has no right-to-left base and runs left
    // to right.
    direction_ = base == FRIBIDI_PAR_RTL ? TextDirection::RightToLeft : TextDirection::LeftToRight;
  }

  faces_.resize(characters_.size());
  for (size_t i = 0; i < characters_.size(); ++i) {
    const char32_t value = characters_[i].Value;
    const FontFace* previous = i > 0 ? faces_[i - 1] : nullptr;
    // A mark stays with its base even when that face lacks it, because a change of face would
    // split them into separate runs and the mark could not attach. White space stays only if the
    // previous face has a glyph for it. The first character has no predecessor and chooses for
    // itself.
    if (previous != nullptr && FollowsPrevious(types[i]) && (types[i] != FRIBIDI_TYPE_WS || previous->Covers(value))) {
      faces_[i] = previous;
      continue;
    }
    const auto covering =
        std::find_if(chain_.begin(), chain_.end(), [&](const FontFace* f) { return f->Covers(value); });
    faces_[i] = covering != chain_.end() ? *covering : chain_.front();
  }
}

ShapedText ParagraphShaper::Shape(size_t first, size_t last, float pixelSize, std::u32string_view suffix) const {
  ShapedText shaped{.Direction = direction_};
  last = std::min(last, characters_.size());
  // `last` is clamped first, so a range that starts past the end becomes empty instead of reading
  // out of bounds.
  first = std::min(first, last);
  if (first == last && suffix.empty()) return shaped;

  // The text handed to the shaper is re-encoded from the decoded characters, so it is always well-formed UTF-8.
  std::string utf8;
  std::vector<uint32_t> starts;         // byte where each shaped character starts in `utf8`
  std::vector<uint32_t> sourceOffsets;  // the offset it reports
  std::vector<const FontFace*> faces;
  auto append = [&](char32_t value, uint32_t source, const FontFace* face) {
    starts.push_back(static_cast<uint32_t>(utf8.size()));
    sourceOffsets.push_back(source);
    faces.push_back(face);
    AppendUtf8(utf8, value);
  };
  // The override and the suffix are not in the source text, so they report the offset where the
  // range ends. For characters [0, 3) of "abc def" with the suffix "…", the ellipsis reports 3.
  const uint32_t endOffset = last < characters_.size() ? characters_[last].Offset : endOffset_;
  // Takes the face of the first character so that it does not begin a run of its own.
  if (visualOrder_) append(kLeftToRightOverride, endOffset, first < last ? faces_[first] : chain_.front());
  for (size_t i = first; i < last; ++i) append(characters_[i].Value, characters_[i].Offset, faces_[i]);
  for (const char32_t value : suffix) {
    const auto covering =
        std::find_if(chain_.begin(), chain_.end(), [&](const FontFace* f) { return f->Covers(value); });
    append(value, endOffset, covering != chain_.end() ? *covering : chain_.front());
  }
  // A closing entry, so that `starts[end]` also exists for the last run.
  starts.push_back(static_cast<uint32_t>(utf8.size()));

  std::unique_ptr<raqm_t, RaqmDeleter> layout(raqm_create());
  if (!layout || !raqm_set_text_utf8(layout.get(), utf8.data(), utf8.size()))
    throw GeneralError("Shaping did not start");
  const bool rtl = direction_ == TextDirection::RightToLeft;
  raqm_set_par_direction(layout.get(), rtl ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
  for (size_t run = 0; run < faces.size();) {
    size_t end = run + 1;
    while (end < faces.size() && faces[end] == faces[run]) ++end;
    // Ranges are in bytes: "aé" in one face has starts 0, 1, 3 and a length of 3. A face keeps a
    // single current size that other callers may have changed, so it is set again before each
    // layout.
    raqm_set_freetype_face_range(layout.get(), faces[run]->SizedHandle(pixelSize), starts[run],
                                 starts[end] - starts[run]);
    run = end;
  }
  // Light hinting touches only vertical positions, so advances keep their fractions; kerning and ligatures are on by
  // default. Invisible characters (the override among them) are dropped rather than drawn.
  raqm_set_freetype_load_flags(layout.get(), FT_LOAD_TARGET_LIGHT);
  raqm_set_invisible_glyph(layout.get(), -1);
  if (!raqm_layout(layout.get())) throw GeneralError(fmt::format("Shaping failed for a text of {} bytes", utf8.size()));

  size_t count = 0;
  const raqm_glyph_t* glyphs = raqm_get_glyphs(layout.get(), &count);
  shaped.Glyphs.reserve(count);
  float pen = 0;
  for (size_t i = 0; i < count; ++i) {
    const raqm_glyph_t& glyph = glyphs[i];
    // Finds the last character that starts at or before the cluster byte. With starts 0, 1, 3,
    // cluster 1 gives upper bound 2, so character 1. The closing entry is left out of the search,
    // which keeps the index inside `sourceOffsets` and `faces`.
    const auto at = std::upper_bound(starts.begin(), starts.end() - 1, glyph.cluster) - starts.begin() - 1;
    const size_t character = static_cast<size_t>(std::max<ptrdiff_t>(at, 0));
    // Raqm reports the raw FreeType face, so the owning `FontFace` is found again by its handle.
    const auto face =
        std::find_if(chain_.begin(), chain_.end(), [&](const FontFace* f) { return f->Handle() == glyph.ftface; });
    // Raqm works in 1/64 px, so an advance of 96 is 1.5 px. Offsets displace only this glyph; the
    // pen moves by the advance alone.
    shaped.Glyphs.push_back({.Face = face != chain_.end() ? *face : faces[character],
                             .Index = glyph.index,
                             .X = pen + static_cast<float>(glyph.x_offset) / 64.0F,
                             .Y = static_cast<float>(glyph.y_offset) / 64.0F,
                             .Advance = static_cast<float>(glyph.x_advance) / 64.0F,
                             .Cluster = sourceOffsets[character]});
    // Glyphs arrive in visual order, so the pen runs left to right for right-to-left text too.
    pen += static_cast<float>(glyph.x_advance) / 64.0F;
  }
  shaped.Width = pen;
  return shaped;
}

ParagraphShaper::Measures ParagraphShaper::Measure(float pixelSize) const {
  Measures measures{.Whole = Shape(0, characters_.size(), pixelSize),
                    .Advances = std::vector<float>(characters_.size()),
                    .StartsCluster = std::vector<bool>(characters_.size())};
  for (const ShapedGlyph& glyph : measures.Whole.Glyphs) {
    // The binary search relies on `characters_` being in ascending order of offset.
    const auto at = std::lower_bound(characters_.begin(), characters_.end(), glyph.Cluster,
                                     [](const Codepoint& c, uint32_t offset) { return c.Offset < offset; });
    // The override of visual-order text reports the end of the paragraph, which lies past every
    // character, so it is skipped here.
    if (at == characters_.end()) continue;
    const auto index = static_cast<size_t>(at - characters_.begin());
    // Glyphs of one cluster add up on its first character. If "fi" becomes a ligature 12 px wide,
    // "f" gets 12 and "i" keeps 0 and is not marked as a start, which tells a line breaker not to
    // split the pair.
    measures.Advances[index] += glyph.Advance;
    measures.StartsCluster[index] = true;
  }
  return measures;
}

ShapedText ShapeLine(std::vector<const FontFace*> chain, std::string_view text, float pixelSize,
                     bool alreadyVisualOrder) {
  const ParagraphShaper paragraph(std::move(chain), text, alreadyVisualOrder);
  // The range counts decoded characters, not bytes.
  return paragraph.Shape(0, paragraph.Characters().size(), pixelSize);
}

}  // namespace Engine
