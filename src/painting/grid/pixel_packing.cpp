/*
 * Converts between float positions and packed ints by way of the integer versions, so (3.9, 2.2)
 * packs as (3, 2).
 */
#include "painting/grid/pixel_packing.h"

namespace Tessary {

inline namespace Vector2IntPackingExtensions {

int PackPoint(Engine::Vector2 point) {
  return PackPoint(Engine::Vector2Int(Engine::TruncateToInt(point.x), Engine::TruncateToInt(point.y)));
}

Engine::Vector2 ToPixelPositionVector(int packed) { return Engine::Vector2(ToPixelPosition(packed)); }

}  // namespace Vector2IntPackingExtensions

}  // namespace Tessary
