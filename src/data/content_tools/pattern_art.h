#pragma once

#include <string>
#include <vector>

#include "data/catalogue/pattern_atlas.h"
#include "platform/image_codec.h"

namespace Tessary::PatternArt {

/// Edge of one pattern tile, and of the grid sprite, in texels.
inline constexpr int TileSize = 256;
/// Texels between neighbouring tiles of the atlas. The padding repeats the edge texels of the tiles beside it, so
/// filtering at a tile's edge reads that tile. The paint shaders find a tile at its column and row times the pitch.
inline constexpr int TilePadding = 2;
inline constexpr int TilePitch = TileSize + TilePadding;
/// Tiles per row and per column of the atlas.
inline constexpr int AtlasTiles = 4;

/// The pattern names, in atlas order: left to right, top row first.
const std::vector<std::string>& PatternNames();

/// The pattern atlas picture, `AtlasTiles` tiles of `TilePitch` square, each tile at the bottom-left of its square
/// (as texture rows count). Each tile is a seamless mask: opaque white where a colour's first colour shows,
/// transparent where its second shows. "empty" is opaque throughout.
Platform::Image RenderAtlas();
/// The atlas entries, with rectangles in texture texels (rows from the bottom), pointing at `texturePath`.
PatternAtlas AtlasEntries(const std::string& texturePath);
/// The grid sprite: the "grid" tile on its own, for the palette's buttons.
Platform::Image RenderGrid();

}  // namespace Tessary::PatternArt
