/*
 * Lists the neighbours of grid cells, as points or as packed ints, by walking one fixed offset
 * table, so results keep the table's order. The packed versions build on the bounded point
 * version, and the one that takes a packed cell unpacks it first.
 */
#include "painting/grid/grid_adjacents.h"

#include <cmath>

#include "painting/grid/pixel_packing.h"

namespace Tessary {

inline namespace Vector2IntGridExtensions {

std::vector<Engine::Vector2Int> GetAdjacents(Engine::Vector2Int cell, Engine::Vector2Int size) {
  std::vector<Engine::Vector2Int> cells;
  cells.reserve(AdjacentOffsets.size());
  for (Engine::Vector2Int offset : AdjacentOffsets) {
    const Engine::Vector2Int next = cell + offset;
    // Cell (0, 0) in a 4 by 4 grid keeps (0, 1), (1, 1) and (1, 0), in that order.
    if (next.x >= 0 && next.x < size.x && next.y >= 0 && next.y < size.y) cells.push_back(next);
  }
  return cells;
}

std::vector<Engine::Vector2Int> GetAdjacents(Engine::Vector2Int cell) {
  std::vector<Engine::Vector2Int> cells;
  cells.reserve(AdjacentOffsets.size());
  for (Engine::Vector2Int offset : AdjacentOffsets) cells.push_back(cell + offset);
  return cells;
}

// With size.x = 4, index 6 gives (1, 2). A size.x of zero would divide by zero.
Engine::Vector2Int ToPoint(int index, Engine::Vector2Int size) { return {index / size.x, index % size.x}; }

}  // namespace Vector2IntGridExtensions

inline namespace Vector2IntGridPackedExtensions {

std::vector<int> GetPackedAdjacents(Engine::Vector2Int cell, Engine::Vector2Int size) {
  std::vector<int> packed;
  for (Engine::Vector2Int next : GetAdjacents(cell, size)) packed.push_back(PackPoint(next));
  return packed;
}

std::vector<int> GetPackedAdjacents(int packedCell, Engine::Vector2Int size) {
  return GetPackedAdjacents(ToPixelPosition(packedCell), size);
}

}  // namespace Vector2IntGridPackedExtensions

inline namespace VectorsCommonExtensions {

bool IsUniform(Engine::Vector3 vector) {
  // Both differences are measured from x, so y and z may lie up to 0.0002 apart.
  return std::abs(vector.y - vector.x) <= 0.0001F && std::abs(vector.z - vector.x) <= 0.0001F;
}

}  // namespace VectorsCommonExtensions

}  // namespace Tessary
