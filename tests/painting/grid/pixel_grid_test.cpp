/*
 * Checks the small helpers for grid cells: packing a cell into one int, listing neighbours,
 * turning an index into a cell, comparing vector components, and converting between texels and uv.
 * A cell travels either as a `Vector2Int` or as its packed int, and both forms must lead to the
 * same neighbours in the same order. The tests share no state, and only the texture test needs a
 * GL context.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "painting/grid/grid_adjacents.h"
#include "painting/grid/pixel_packing.h"
#include "painting/grid/texture_extensions.h"
#include "support/gl_test_context.h"

namespace Tessary {
namespace {

using Engine::Vector2;
using Engine::Vector2Int;
using ::testing::ElementsAre;

TEST(PixelPacking, YTakesFifteenBitsAndXTheBitsAbove) {
  EXPECT_EQ(PackPoint(Vector2Int(3, 5)), 5 + 3 * 32768);
  EXPECT_EQ(PackXY::Perform(3, 5), PackPoint(Vector2Int(3, 5)));
  EXPECT_EQ(PackPoint(Vector2(3.9F, 5.99F)), PackPoint(Vector2Int(3, 5)));
  // The fraction is cut towards zero. Rounding down would make x -1 and the packed value -32768.
  EXPECT_EQ(PackPoint(Vector2(-0.5F, 0.5F)), 0);

  // These reach the limits of a 32-bit int: (65535, 32767) packs to 2147483647 and (-65536, 0) to
  // -2147483648. A negative x survives because it sits in the high bits, sign included.
  const Vector2Int survivors[] = {{3, 5}, {0, 4095}, {7, 4096}, {0, 32767}, {65535, 32767}, {-1, 12}, {-65536, 0}};
  for (Vector2Int point : survivors) {
    EXPECT_EQ(ToPixelPosition(PackPoint(point)), point) << point.x << ", " << point.y;
    EXPECT_EQ(ToPixelPositionVector(PackPoint(point)), Vector2(point)) << point.x << ", " << point.y;
  }
  // Past 15 bits, y spills into x.
  EXPECT_EQ(ToPixelPosition(PackPoint(Vector2Int(2, 32768))), Vector2Int(3, 0));
}

TEST(GridAdjacents, BoundedNeighboursKeepTheOffsetOrder) {
  EXPECT_THAT(GetAdjacents(Vector2Int(0, 0), Vector2Int(4, 4)),
              ElementsAre(Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(1, 0)));
  // The size is exclusive: in a 4 by 4 grid, 4 is already outside, and neighbours there are
  // skipped without a gap.
  EXPECT_THAT(GetAdjacents(Vector2Int(3, 3), Vector2Int(4, 4)),
              ElementsAre(Vector2Int(2, 3), Vector2Int(3, 2), Vector2Int(2, 2)));
  EXPECT_THAT(GetAdjacents(Vector2Int(1, 1), Vector2Int(4, 4)),
              ElementsAre(Vector2Int(0, 1), Vector2Int(0, 2), Vector2Int(1, 2), Vector2Int(2, 2), Vector2Int(2, 1),
                          Vector2Int(2, 0), Vector2Int(1, 0), Vector2Int(0, 0)));
  // Without a size nothing is cut off, so negative cells stay in the list.
  EXPECT_THAT(GetAdjacents(Vector2Int(0, 0)),
              ElementsAre(Vector2Int(-1, 0), Vector2Int(-1, 1), Vector2Int(0, 1), Vector2Int(1, 1), Vector2Int(1, 0),
                          Vector2Int(1, -1), Vector2Int(0, -1), Vector2Int(-1, -1)));
  EXPECT_TRUE(GetAdjacents(Vector2Int(0, 0), Vector2Int(1, 1)).empty());
}

TEST(GridAdjacents, PackedNeighboursMatchTheCellsFromEitherForm) {
  // Row 4096 does not fit in 12 bits, so a narrower split of the int would fail here.
  const Vector2Int cell(5, 4096);
  const Vector2Int size(8, 5000);
  std::vector<int> expected;
  for (Vector2Int next : GetAdjacents(cell, size)) expected.push_back(PackPoint(next));
  EXPECT_EQ(GetPackedAdjacents(cell, size), expected);
  EXPECT_EQ(GetPackedAdjacents(PackPoint(cell), size), expected);
}

TEST(GridAdjacents, IndexToPointPutsTheQuotientFirst) {
  // The index is divided by the size's x: 7 / 4 gives 1 for x, and the remainder 3 goes to y.
  EXPECT_EQ(ToPoint(7, Vector2Int(4, 10)), Vector2Int(1, 3));
  EXPECT_EQ(ToPoint(0, Vector2Int(4, 10)), Vector2Int(0, 0));
}

TEST(VectorsCommon, UniformWithinATenThousandth) {
  // y and z lie 0.00015 apart and still pass; 0.0002 away from x fails in either direction.
  EXPECT_TRUE(IsUniform({2, 2.0001F, 1.99995F}));
  EXPECT_FALSE(IsUniform({2, 2.0002F, 2}));
  EXPECT_FALSE(IsUniform({2, 2, 1.9998F}));
}

TEST(TextureExtensions, UVCountsRowsFromTheTopAndPixelFromTheBottom) {
  // Declared before the texture, so the context is destroyed after it.
  const TestSupport::GlTestContext context;
  const auto texture = Engine::Texture::Create(4, 8);
  EXPECT_EQ(GetSize(*texture), Vector2Int(4, 8));
  EXPECT_EQ(GetUV(*texture, {0, 0}), Vector2(0, 1));
  // u is 1 / 4 and v is 1 - 2 / 8.
  EXPECT_EQ(GetUV(*texture, {1, 2}), Vector2(0.25F, 0.75F));
  // The two helpers are not inverses: the uv of (1, 2) leads to (1, 6), as 0.75 * 8 is counted
  // from the bottom.
  EXPECT_EQ(GetPixel(*texture, {0.25F, 0.75F}), Vector2Int(1, 6));
  EXPECT_EQ(GetPixel(*texture, {0.99F, 0.01F}), Vector2Int(3, 0));
  // -0.1 * 4 is -0.4, which ends up in column 0 and not -1.
  EXPECT_EQ(GetPixel(*texture, {-0.1F, 0}), Vector2Int(0, 0));
}

}  // namespace
}  // namespace Tessary
