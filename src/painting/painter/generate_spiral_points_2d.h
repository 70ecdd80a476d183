#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Tessary {

/// Integer offsets on a square spiral around (0, 0), x to the right and y upwards, ring by ring. Ring j
/// (j = 1 .. distance) adds 8j points at Chebyshev distance j: it starts at (1 - j, j), runs right along the top row,
/// down the right column, left along the bottom row and up the left column to (-j, j). "Nearest" on this spiral is
/// first in this order, not the smallest straight-line distance.
struct GenerateSpiralPoints2D {
  /// (2 · distance + 1)² points with the centre, one fewer without; a distance below 1 gives no ring.
  static std::vector<Engine::Vector2Int> Perform(int distance, bool addCenter);
  static std::vector<Engine::Vector2Int> WithCenter(int distance) { return Perform(distance, true); }
  static std::vector<Engine::Vector2Int> WithoutCenter(int distance) { return Perform(distance, false); }
};

}  // namespace Tessary
