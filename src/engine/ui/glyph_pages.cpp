/*
 * Forwards a renderer's questions to the typesetter's atlas, and hands out each page's changed
 * block once.
 */
#include "engine/ui/glyph_pages.h"

#include "engine/text/typesetter.h"

namespace Engine::GlyphPages {

int Count(const Typesetter& typesetter) { return typesetter.Atlas().PageCount(); }

int PageSize(const Typesetter& typesetter) { return typesetter.Atlas().PageSize(); }

uint64_t Generation(const Typesetter& typesetter) { return typesetter.Atlas().Generation(); }

std::span<const uint8_t> Pixels(const Typesetter& typesetter, int page) {
  return typesetter.Atlas().Page(page).Pixels();
}

std::optional<GlyphPageBlock> TakeDirty(Typesetter& typesetter, int page) {
  AtlasPage& atlasPage = typesetter.Atlas().Page(page);
  const auto dirty = atlasPage.Dirty();
  if (!dirty) return std::nullopt;
  // The block is already copied out, so the caller must upload it: another call returns nullopt
  // until the page is written again.
  atlasPage.MarkClean();
  return GlyphPageBlock{.X = dirty->X, .Y = dirty->Y, .Width = dirty->Width, .Height = dirty->Height};
}

}  // namespace Engine::GlyphPages
