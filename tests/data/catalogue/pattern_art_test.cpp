/*
 * Compares the shipped pattern pictures and atlas list with what PatternArt generates, then checks
 * the geometry of the generated atlas. The first test can also rewrite the shipped files; the
 * other two look at a freshly rendered atlas and read no files. Two vertical directions are in
 * play: image rows run from the top, while sprite rectangles and texture coordinates count from
 * the bottom, so each pixel helper converts for itself.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <fstream>

#include "data/catalogue/pattern_atlas.h"
#include "data/content_tools/pattern_art.h"
#include "data/data_fixture.h"
#include "engine/assets/assets.h"

namespace Tessary::Testing {
namespace {

constexpr const char* AtlasPicture = "textures/patterns.png";
constexpr const char* GridPicture = "textures/grid.png";
constexpr const char* AtlasFile = "data/patterns.json";

// Binary mode keeps the bytes as they are on disk, which the exact comparison of the atlas file
// needs. A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The atlas entries as the shipped file writes them.
std::string AtlasJson(const PatternAtlas& atlas) {
  // The text is compared byte for byte with the shipped file, so spacing, line breaks and the
  // missing comma after the last entry all count. Rectangles are written as whole numbers.
  std::string text = "{\n  \"Texture\": \"" + atlas.Texture + "\",\n  \"Sprites\": [\n";
  for (std::size_t i = 0; i < atlas.Sprites.size(); ++i) {
    const auto& [name, rect] = atlas.Sprites[i];
    text += "    {\"Name\": \"" + name + "\", \"Rect\": [" + std::to_string(static_cast<int>(rect.x)) + ", " +
            std::to_string(static_cast<int>(rect.y)) + ", " + std::to_string(static_cast<int>(rect.z)) + ", " +
            std::to_string(static_cast<int>(rect.w)) + "]}" + (i + 1 < atlas.Sprites.size() ? ",\n" : "\n");
  }
  return text + "  ]\n}\n";
}

// The pattern pictures are made by code; the shipped files must be what it makes. With TESSARY_WRITE_CONTENT set,
// the test writes them instead: the one way they change.
TEST(PatternArt, ShippedPicturesAreWhatTheCodeDraws) {
  const auto content = ShippedContent();
  const PatternAtlas entries = PatternArt::AtlasEntries(AtlasPicture);
  const Platform::Image atlas = PatternArt::RenderAtlas();
  const Platform::Image grid = PatternArt::RenderGrid();
  if (std::getenv("TESSARY_WRITE_CONTENT")) {
    // Each temporary stream closes at the end of its statement, so the comparisons below already
    // read the new files. A writing run therefore checks the round trip through PNG as well.
    std::ofstream(content / AtlasPicture, std::ios::binary) << Platform::EncodePng(atlas);
    std::ofstream(content / GridPicture, std::ios::binary) << Platform::EncodePng(grid);
    std::ofstream(content / AtlasFile, std::ios::binary) << AtlasJson(entries);
  }
  for (auto [path, image] : {std::pair{AtlasPicture, &atlas}, std::pair{GridPicture, &grid}}) {
    const Platform::Image shipped = Platform::DecodeImage(ReadFile(content / path));
    EXPECT_EQ(shipped.Width, image->Width) << path;
    EXPECT_EQ(shipped.Height, image->Height) << path;
    // Comparing inside EXPECT_TRUE keeps a mismatch to one line instead of printing both pixel
    // buffers.
    EXPECT_TRUE(shipped.Pixels == image->Pixels) << path << " differs from what the code draws";
  }
  EXPECT_EQ(ReadFile(content / AtlasFile), AtlasJson(entries));
}

TEST(PatternArt, TilesAreSeamlessMasksAndEmptyIsSolid) {
  const Platform::Image atlas = PatternArt::RenderAtlas();
  const int size = PatternArt::TileSize;
  auto alpha = [&](int tile, int x, int y) {
    // Tiles are numbered along a row, then down. In image rows the padding comes before the tile,
    // because it lies above the tile and rows count from the top; in columns it follows the tile,
    // so left needs no offset. The + 3 below picks alpha out of four bytes per texel.
    const int left = (tile % PatternArt::AtlasTiles) * PatternArt::TilePitch;
    const int top = (tile / PatternArt::AtlasTiles) * PatternArt::TilePitch + PatternArt::TilePadding;
    return static_cast<int>(atlas.Pixels[(static_cast<std::size_t>(top + y) * atlas.Width + left + x) * 4 + 3]);
  };
  const auto& names = PatternArt::PatternNames();
  ASSERT_EQ(names.front(), "empty");
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) ASSERT_EQ(alpha(0, x, y), 255);
  for (std::size_t tile = 1; tile < names.size(); ++tile) {
    const int t = static_cast<int>(tile);
    // Texels differing sharply between columns a and b (rows with `across`).
    auto jumps = [&](int a, int b, bool across) {
      int count = 0;
      for (int i = 0; i < size; ++i)
        count += std::abs(across ? alpha(t, a, i) - alpha(t, b, i) : alpha(t, i, a) - alpha(t, i, b)) > 127;
      return count;
    };
    int covered = 0, inner = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) covered += alpha(t, x, y) > 127;
    // The sharpest step between neighbouring columns or rows inside the tile is the yardstick for
    // its seam, so a pattern with hard edges of its own is not failed for them.
    for (int i = 0; i + 1 < size; ++i) inner = std::max({inner, jumps(i, i + 1, true), jumps(i, i + 1, false)});
    // Between 2% and 98% of the texels must be covered, so a tile that came out blank or solid
    // fails.
    EXPECT_GT(covered, size * size / 50) << names[tile];
    EXPECT_LT(covered, size * size * 49 / 50) << names[tile];
    // Across the wrap the tile changes no more sharply than anywhere inside it.
    EXPECT_LE(jumps(size - 1, 0, true), inner + size / 16) << names[tile];
    EXPECT_LE(jumps(size - 1, 0, false), inner + size / 16) << names[tile];
  }
}

// Filtering at a tile's edge reads the padding, which must repeat that edge. Texture rows count from the bottom.
TEST(PatternArt, PaddingRepeatsTheEdgeOfTheTileBesideIt) {
  const Platform::Image atlas = PatternArt::RenderAtlas();
  const int pitch = PatternArt::TilePitch, size = PatternArt::TileSize, edge = atlas.Width;
  ASSERT_EQ(edge, pitch * PatternArt::AtlasTiles);
  auto texel = [&](int x, int y) {
    // Row y counted from the bottom is image row edge - 1 - y. The atlas is square, so edge serves
    // as width and height.
    const std::uint8_t* at = atlas.Pixels.data() + (static_cast<std::size_t>(edge - 1 - y) * edge + x) * 4;
    return std::array<std::uint8_t, 4>{at[0], at[1], at[2], at[3]};
  };
  for (int tile = 0; tile < PatternArt::AtlasTiles; ++tile) {
    const int start = tile * pitch, last = start + size - 1;
    for (int i = 0; i < edge; i += 7) {
      EXPECT_EQ(texel(last + 1, i), texel(last, i)) << "column after tile " << tile;
      EXPECT_EQ(texel(i, last + 1), texel(i, last)) << "row above tile " << tile;
      if (tile + 1 < PatternArt::AtlasTiles) {
        // The gap between tiles is two texels wide: last + 1 repeats the tile before it, last + 2
        // the tile after it, which starts at last + 3.
        EXPECT_EQ(texel(last + 2, i), texel(last + 3, i)) << "column before tile " << tile + 1;
        EXPECT_EQ(texel(i, last + 2), texel(i, last + 3)) << "row below tile " << tile + 1;
      }
    }
  }
  for (const auto& sprite : PatternArt::AtlasEntries(AtlasPicture).Sprites) {
    // A rectangle starts on the pitch grid and is as wide as the bare tile, so the padding stays
    // outside it.
    EXPECT_EQ(static_cast<int>(sprite.Rect.x) % pitch, 0) << sprite.Name;
    EXPECT_EQ(static_cast<int>(sprite.Rect.y) % pitch, 0) << sprite.Name;
    EXPECT_EQ(sprite.Rect.z, size) << sprite.Name;
  }
}

}  // namespace
}  // namespace Tessary::Testing
