#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

class Typesetter;

/// The block of a glyph atlas page written since it was last uploaded; (X, Y) is its bottom-left texel.
struct GlyphPageBlock {
  int X = 0, Y = 0, Width = 0, Height = 0;
};

/// The typesetter's atlas as a renderer sees it, without the text layer's headers.
namespace GlyphPages {

int Count(const Typesetter& typesetter);
int PageSize(const Typesetter& typesetter);
/// Changes whenever the atlas is cleared.
uint64_t Generation(const Typesetter& typesetter);
/// The whole page, PageSize × PageSize bytes, bottom row first.
std::span<const uint8_t> Pixels(const Typesetter& typesetter, int page);
/// What changed on `page` since the last call, marking it clean; nullopt when nothing did.
std::optional<GlyphPageBlock> TakeDirty(Typesetter& typesetter, int page);

}  // namespace GlyphPages
}  // namespace Engine
