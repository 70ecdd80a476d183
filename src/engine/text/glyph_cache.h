#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"

namespace Engine {

/// A rasterised glyph: where its coverage sits in the atlas and where it sits against the pen.
struct CachedGlyph {
  /// -1 for a glyph with no ink (a space) or one too large for a page.
  int Page = -1;
  AtlasRect Texels;
  /// From the pen to the left column of the coverage, in whole pixels.
  int Left = 0;
  /// From the baseline up to the top row of the coverage, in whole pixels.
  int Top = 0;

  bool HasInk() const { return Page >= 0; }
};

/// Rasterises glyphs on first use, grey anti-aliased with light hinting at the exact pixel size asked for, and keeps
/// them in a `GlyphAtlas`. One thread at a time.
class GlyphCache {
 public:
  /// Pen positions are rasterised in steps of 1 / kSubpixelSteps px.
  static constexpr int kSubpixelSteps = 4;

  explicit GlyphCache(int pageSize = GlyphAtlas::kDefaultPageSize) : atlas_(pageSize) {}

  /// The glyph `index` of `face` at `pixelSize` (kept to 1/64 px) for a pen `subpixel` / kSubpixelSteps px right of a
  /// whole pixel. The first call rasterises it and may open an atlas page.
  const CachedGlyph& Get(const FontFace& face, uint32_t index, float pixelSize, int subpixel);

  GlyphAtlas& Atlas() { return atlas_; }
  const GlyphAtlas& Atlas() const { return atlas_; }
  /// Forgets every glyph and clears the atlas.
  void Clear();

 private:
  struct Key {
    const FontFace* Face;
    uint32_t Index;
    long Size26_6;
    int Subpixel;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  CachedGlyph Rasterise(const FontFace& face, uint32_t index, float pixelSize, int subpixel);

  GlyphAtlas atlas_;
  std::unordered_map<Key, CachedGlyph, KeyHash> glyphs_;
};

}  // namespace Engine
