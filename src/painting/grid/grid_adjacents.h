#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

// Neighbours of a cell on an integer grid, always in this order of offsets (dx, dy):
// (-1, 0), (-1, +1), (0, +1), (+1, +1), (+1, 0), (+1, -1), (0, -1), (-1, -1).
namespace Tessary {

inline constexpr std::array<Engine::Vector2Int, 8> AdjacentOffsets{
    {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};

inline namespace Vector2IntGridExtensions {

/// The neighbours with 0 <= x < size.x and 0 <= y < size.y.
std::vector<Engine::Vector2Int> GetAdjacents(Engine::Vector2Int cell, Engine::Vector2Int size);
/// All eight neighbours, unbounded.
std::vector<Engine::Vector2Int> GetAdjacents(Engine::Vector2Int cell);
/// (index / size.x, index % size.x): the quotient comes first.
Engine::Vector2Int ToPoint(int index, Engine::Vector2Int size);

}  // namespace Vector2IntGridExtensions

inline namespace Vector2IntGridPackedExtensions {

/// The bounded neighbours, each packed.
std::vector<int> GetPackedAdjacents(Engine::Vector2Int cell, Engine::Vector2Int size);
/// The bounded neighbours of the unpacked cell, each packed.
std::vector<int> GetPackedAdjacents(int packedCell, Engine::Vector2Int size);

}  // namespace Vector2IntGridPackedExtensions

inline namespace VectorsCommonExtensions {

/// Whether y and z are each within 0.0001 of x.
bool IsUniform(Engine::Vector3 vector);

}  // namespace VectorsCommonExtensions

}  // namespace Tessary
