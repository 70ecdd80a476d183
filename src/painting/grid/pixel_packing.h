#pragma once

#include "engine/core/math.h"

// A pixel position packed into one int: bits 0-14 hold y, bits 15-30 hold x (packed = y | (x << 15)). A position
// survives packing and unpacking when 0 <= y < 32768 and -65536 <= x < 65536.
namespace Tessary {

inline namespace Vector2IntPackingExtensions {

constexpr int PackPoint(Engine::Vector2Int point) { return point.y | (point.x << 15); }
/// Each coordinate truncated towards zero first.
int PackPoint(Engine::Vector2 point);
/// x from the arithmetic shift, y from the low 15 bits.
constexpr Engine::Vector2Int ToPixelPosition(int packed) { return {packed >> 15, packed & 0x7FFF}; }
/// The same two numbers as floats.
Engine::Vector2 ToPixelPositionVector(int packed);

}  // namespace Vector2IntPackingExtensions

struct PackXY {
  static constexpr int Perform(int x, int y) { return y | (x << 15); }
};

}  // namespace Tessary
