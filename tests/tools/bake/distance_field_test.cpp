/*
 * Checks the fast distance field against a brute-force one, cell by cell, on grids that are empty,
 * full, sparse, dense or full of ties. The brute-force version defines the contract: squared
 * distances, and the lowest cell index where several features are equally near. A second test pins
 * the sign and the half-cell offset of the signed distance.
 */
#include "tools/bake/distance_field.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace Tessary::Testing {
namespace {

/// Every cell against every feature: the squared distance, and the lowest index among the nearest features.
DistanceField BruteForce(const ByteGrid& features) {
  // Without a feature these starting values stay: 1e20 as the squared distance and -1 as the
  // index. The "none" case holds the fast version to the same values.
  DistanceField field{FloatGrid(features.Width, features.Height, static_cast<float>(1e20)),
                      IndexGrid(features.Width, features.Height, -1)};
  for (int y = 0; y < features.Height; ++y)
    for (int x = 0; x < features.Width; ++x)
      for (int fy = 0; fy < features.Height; ++fy)
        for (int fx = 0; fx < features.Width; ++fx) {
          if (!features.At(fx, fy)) continue;
          const float squared = static_cast<float>((x - fx) * (x - fx) + (y - fy) * (y - fy));
          // Features are visited in index order and only a strictly smaller distance replaces the
          // current one, so a tie keeps the lower index. In the "ties" grid, cell (4, 4) has four
          // features at squared distance 9 and keeps (4, 1), index 1 * 9 + 4 = 13.
          if (field.Nearest.At(x, y) < 0 || squared < field.Squared.At(x, y)) {
            field.Squared.At(x, y) = squared;
            field.Nearest.At(x, y) = fy * features.Width + fx;
          }
        }
  return field;
}

// `share` is the chance of a feature in a cell; the fixed seed lets a failing case be repeated.
ByteGrid Scattered(int width, int height, double share, unsigned seed) {
  ByteGrid grid(width, height);
  std::mt19937 random(seed);
  std::bernoulli_distribution feature(share);
  for (uint8_t& cell : grid.Cells) cell = feature(random);
  return grid;
}

ByteGrid WithFeatures(int width, int height, std::initializer_list<std::pair<int, int>> cells) {
  ByteGrid grid(width, height);
  for (const auto& [x, y] : cells) grid.At(x, y) = 1;
  return grid;
}

TEST(DistanceFieldTest, MatchesEveryCellAgainstEveryFeature) {
  const struct {
    std::string Name;
    ByteGrid Features;
  } cases[] = {
      {"none", ByteGrid(9, 7)},
      {"all", ByteGrid(6, 5, 1)},
      {"one corner", WithFeatures(13, 11, {{12, 10}})},
      // Cells halfway between two features, across, down and on the diagonal: the lower index is the nearest.
      {"ties", WithFeatures(9, 9, {{1, 4}, {7, 4}, {4, 1}, {4, 7}, {0, 0}, {8, 8}})},
      {"sparse, wide", Scattered(37, 5, 0.03, 1)},
      {"sparse, tall", Scattered(6, 41, 0.04, 2)},
      {"dense", Scattered(29, 31, 0.4, 3)},
      {"few in a big grid", Scattered(64, 48, 0.002, 4)},
  };
  for (const auto& [name, features] : cases) {
    const DistanceField expected = BruteForce(features);
    const DistanceField nearest = ComputeDistanceField(features, true);
    const DistanceField plain = ComputeDistanceField(features);
    // An assertion that stops the test, as the loop below indexes by this size. Without the second
    // argument no index grid is made, so its size is 0.
    ASSERT_EQ(nearest.Nearest.Size(), features.Size()) << name;
    EXPECT_EQ(plain.Nearest.Size(), 0u) << name;
    for (size_t i = 0; i < features.Size(); ++i) {
      // Exact comparison is sound because the squared distances are small whole numbers, at most
      // 63 * 63 + 47 * 47 = 6178 here, which a float holds exactly.
      ASSERT_EQ(nearest.Squared.Cells[i], expected.Squared.Cells[i]) << name << ", cell " << i;
      ASSERT_EQ(plain.Squared.Cells[i], expected.Squared.Cells[i]) << name << ", cell " << i;
      ASSERT_EQ(nearest.Nearest.Cells[i], expected.Nearest.Cells[i]) << name << ", cell " << i;
    }
  }
}

TEST(DistanceFieldTest, SignedDistanceIsPositiveInsideAndNegativeOutside) {
  // A 3 x 3 block: its centre is 2 cells from the nearest outside cell, a corner of the grid 3 from the block.
  ByteGrid mask(8, 8);
  for (int y = 3; y < 6; ++y)
    for (int x = 3; x < 6; ++x) mask.At(x, y) = 1;
  // The outline runs halfway between cells, so half a cell comes off the distance to the nearest
  // cell of the other kind: the centre gets 2 - 0.5 = 1.5 and the block's corner 1 - 0.5 = 0.5.
  // Outside the sign turns: (2, 4) gets 0.5 - 1 = -0.5, and (0, 0), whose nearest block cell is
  // (3, 3), about 0.5 - 4.24 = -3.74.
  const FloatGrid distance = SignedDistance(mask);
  EXPECT_FLOAT_EQ(distance.At(4, 4), 1.5F);
  EXPECT_FLOAT_EQ(distance.At(3, 3), 0.5F);
  EXPECT_FLOAT_EQ(distance.At(2, 4), -0.5F);
  EXPECT_FLOAT_EQ(distance.At(0, 0), 0.5F - std::sqrt(18.0F));
}

}  // namespace
}  // namespace Tessary::Testing
