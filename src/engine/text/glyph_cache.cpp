/*
 * Turns a glyph request into a cached bitmap placement. `Get` normalises the request into a key
 * and returns the stored entry, or has `Rasterise` render the glyph with FreeType and copy its
 * coverage into the atlas. Entries refer to atlas pages by number, so map and atlas are cleared
 * together.
 */
#include "engine/text/glyph_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <functional>

namespace Engine {

size_t GlyphCache::KeyHash::operator()(const Key& key) const {
  size_t hash = std::hash<const void*>{}(key.Face);
  for (const size_t part : {size_t{key.Index}, static_cast<size_t>(key.Size26_6), static_cast<size_t>(key.Subpixel)}) {
    hash ^= part + 0x9E3779B97F4A7C15ULL + (hash << 6U) + (hash >> 2U);
  }
  return hash;
}

const CachedGlyph& GlyphCache::Get(const FontFace& face, uint32_t index, float pixelSize, int subpixel) {
  // `%` keeps the sign in C++, so -1 becomes (-1 + 4) % 4 = 3, and 5 becomes 1. The whole pixels
  // are dropped here, so the caller has to carry them in the pen position.
  subpixel = ((subpixel % kSubpixelSteps) + kSubpixelSteps) % kSubpixelSteps;
  const Key key{&face, index, ToFixed26_6(pixelSize), subpixel};
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // Glyphs that failed or have no ink are stored as well, so they are not tried again. References
  // to map elements survive rehashing, so the result stays valid until `Clear`.
  return glyphs_.emplace(key, Rasterise(face, index, pixelSize, subpixel)).first->second;
}

CachedGlyph GlyphCache::Rasterise(const FontFace& face, uint32_t index, float pixelSize, int subpixel) {
  FT_Face handle = face.SizedHandle(pixelSize);
  // A glyph that will not load or render draws nothing rather than failing the whole text.
  if (FT_Load_Glyph(handle, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
  FT_GlyphSlot slot = handle->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // Outlines are in 1/64 px, so step 3 of 4 shifts by 3 * 64 / 4 = 48, or 0.75 px. The shift has
    // to come before rendering to affect the coverage.
    FT_Outline_Translate(&slot->outline, subpixel * 64 / kSubpixelSteps, 0);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};
  const FT_Bitmap& bitmap = slot->bitmap;
  CachedGlyph glyph{.Left = slot->bitmap_left, .Top = slot->bitmap_top};
  if (bitmap.width == 0 || bitmap.rows == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
  // A negative pitch means the rows are stored bottom row first; start from the top row either way.
  const uint8_t* top =
      bitmap.pitch >= 0 ? bitmap.buffer : bitmap.buffer - static_cast<ptrdiff_t>(bitmap.pitch) * (bitmap.rows - 1);
  const auto placed = atlas_.Add(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), top, bitmap.pitch);
  if (!placed) return glyph;
  glyph.Page = placed->Page;
  glyph.Texels = placed->Texels;
  return glyph;
}

void GlyphCache::Clear() {
  glyphs_.clear();
  atlas_.Clear();
}

}  // namespace Engine
