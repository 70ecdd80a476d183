/*
 * Walks a square spiral outwards, so callers can take the first match as the nearest.
 */
#include "painting/painter/generate_spiral_points_2d.h"

namespace Tessary {

std::vector<Engine::Vector2Int> GenerateSpiralPoints2D::Perform(int distance, bool addCenter) {
  std::vector<Engine::Vector2Int> points;
  const int rings = distance > 0 ? distance : 0;
  const auto ringCount = static_cast<std::size_t>(rings);
  // The rings' 8j points sum to 4n(n + 1): distance 2 gives 24, or 25 with the centre.
  points.reserve(4 * ringCount * (ringCount + 1) + (addCenter ? 1 : 0));
  if (addCenter) points.emplace_back(0, 0);
  Engine::Vector2Int at{0, 0};
  const auto walk = [&](Engine::Vector2Int step, int count) {
    for (int i = 0; i < count; ++i) points.push_back(at += step);
  };
  for (int j = 1; j <= rings; ++j) {
    // Steps up from the previous ring's top left corner, as from (-1, 1) to (-1, 2).
    walk({0, 1}, 1);
    walk({1, 0}, 2 * j - 1);
    walk({0, -1}, 2 * j);
    walk({-1, 0}, 2 * j);
    walk({0, 1}, 2 * j);
  }
  return points;
}

}  // namespace Tessary
