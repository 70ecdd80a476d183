/*
 * Checks the order and the count of the offsets that a spiral search visits: the centre, then
 * square rings of growing distance, the first one clockwise from straight above. A search that
 * stops at its first match depends on this order.
 */
#include "painting/painter/generate_spiral_points_2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace Tessary {
namespace {

using Engine::Vector2Int;

TEST(GenerateSpiralPoints2D, RingOneWalksFromAboveClockwiseBackToTheTopLeft) {
  const std::vector<Vector2Int> expected = {{0, 0},  {0, 1},   {1, 1},  {1, 0}, {1, -1},
                                            {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
  EXPECT_EQ(GenerateSpiralPoints2D::WithCenter(1), expected);
  EXPECT_EQ(GenerateSpiralPoints2D::WithoutCenter(1), std::vector<Vector2Int>(expected.begin() + 1, expected.end()));
}

TEST(GenerateSpiralPoints2D, RingsCoverTheSquareOnceInOrderOfChebyshevDistance) {
  // A square of distance d holds (2d + 1) squared points, 24 giving 49 * 49 = 2401; a negative
  // distance still gives the centre.
  const std::pair<int, std::size_t> counts[] = {{-2, 1}, {0, 1}, {1, 9}, {2, 25}, {5, 121}, {24, 2401}};
  for (auto [distance, count] : counts) {
    const std::vector<Vector2Int> points = GenerateSpiralPoints2D::WithCenter(distance);
    EXPECT_EQ(points.size(), count) << distance;
    EXPECT_EQ(GenerateSpiralPoints2D::WithoutCenter(distance).size(), count - 1) << distance;
    std::set<std::pair<int, int>> unique;
    for (Vector2Int p : points) unique.emplace(p.x, p.y);
    EXPECT_EQ(unique.size(), count) << "no point twice, distance " << distance;
    const auto ring = [](Vector2Int p) { return std::max(std::abs(p.x), std::abs(p.y)); };
    EXPECT_TRUE(std::is_sorted(points.begin(), points.end(), [&](Vector2Int a, Vector2Int b) {
      return ring(a) < ring(b);
    })) << distance;
  }
  const std::vector<Vector2Int> five = GenerateSpiralPoints2D::WithCenter(5);
  // The centre and rings 1 to 3 take 1 + 8 + 16 + 24 = 49 entries, so index 49 opens ring 4.
  EXPECT_EQ(five[1 + 8 * (1 + 2 + 3)], Vector2Int(-3, 4)) << "ring 4 starts at (1 - j, j)";
}

}  // namespace
}  // namespace Tessary
