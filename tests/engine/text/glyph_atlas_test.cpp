/*
 * Packs coverage blocks into atlas pages and checks their spacing, the row order in storage and
 * the record of changed texels that tells what to upload.
 */
#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/text/glyph_atlas.h"

namespace Engine {
namespace {

// Blocks that only share an edge do not overlap: with X 0 and width 10 against X 10, the test 10 <
// 10 fails.
bool Overlap(const AtlasRect& a, const AtlasRect& b) {
  return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

TEST(GlyphAtlas, PacksBlocksApartAndOpensAPageWhenFull) {
  GlyphAtlas atlas(64);
  const std::vector<uint8_t> ink(20 * 20, 255);
  std::vector<AtlasPlacement> placed;
  for (int i = 0; i < 12; ++i) {
    const int size = 10 + i % 3 * 5;
    const auto placement = atlas.Add(size, size, ink.data(), size);
    ASSERT_TRUE(placement);
    placed.push_back(*placement);
  }
  // The twelve blocks hold 4 * (100 + 225 + 400) = 2900 texels, less than the 4096 of one page, so
  // padding and packing gaps are what open the second.
  EXPECT_GT(atlas.PageCount(), 1);
  for (size_t i = 0; i < placed.size(); ++i) {
    const AtlasRect& a = placed[i].Texels;
    EXPECT_GE(std::min(a.X, a.Y), AtlasPage::kPadding);
    EXPECT_LE(std::max(a.X + a.Width, a.Y + a.Height), 64 - AtlasPage::kPadding);
    for (size_t j = 0; j < i; ++j) {
      // Growing one block by a texel on each side demands a gap of at least one texel between
      // neighbours.
      const AtlasRect grown{a.X - 1, a.Y - 1, a.Width + 2, a.Height + 2};
      if (placed[j].Page == placed[i].Page) EXPECT_FALSE(Overlap(grown, placed[j].Texels)) << i << " and " << j;
    }
  }
  // A block too big for an empty page gives an empty result, while a zero size throws.
  EXPECT_FALSE(atlas.Add(63, 10, ink.data(), 63));
  EXPECT_THROW(atlas.Add(0, 10, ink.data(), 0), ArgumentError);
}

TEST(GlyphAtlas, StoresRowsBottomFirstAndTracksWhatChanged) {
  GlyphAtlas atlas(16);
  const uint8_t topRowFirst[] = {1, 2, 3, 4, 5, 6};  // three columns, top row {1, 2, 3}
  const auto placement = atlas.Add(3, 2, topRowFirst, 3);
  ASSERT_TRUE(placement);
  AtlasPage& page = atlas.Page(placement->Page);
  const AtlasRect& block = placement->Texels;
  // The input's second row lands at the block's lowest Y, so its first value, 4, is found there.
  EXPECT_EQ(page.At(block.X, block.Y), 4);
  EXPECT_EQ(page.At(block.X + 2, block.Y + 1), 3);
  EXPECT_EQ(page.Pixels()[static_cast<size_t>(block.Y) * 16 + block.X], 4);

  EXPECT_EQ(page.Dirty(), (AtlasRect{0, 0, 16, 16})) << "a new page is uploaded whole";
  page.MarkClean();
  EXPECT_FALSE(page.Dirty());
  const uint8_t more[] = {9, 9};
  const auto second = atlas.Add(2, 1, more, 2);
  ASSERT_TRUE(second);
  EXPECT_EQ(page.Dirty(), second->Texels);

  const uint64_t generation = atlas.Generation();
  atlas.Clear();
  EXPECT_EQ(atlas.PageCount(), 0);
  // A changed generation tells holders of old placements that these no longer apply.
  EXPECT_NE(atlas.Generation(), generation);
}

}  // namespace
}  // namespace Engine
