#pragma once

#include <vector>

#include "engine/core/math.h"
#include "tools/bake/image_analysis.h"

namespace Tessary {

/// Where a hint points for one area.
struct HintPoint {
  int AreaIndex = 0;
  /// The centre of the chosen texel.
  Engine::Vector2 UV{0};
  /// Texels of the whole area.
  int AreaSize = 0;
  /// The chosen texel, y from the bottom.
  Engine::Vector2Int Texel{0};
};

/// One point per area of the reference image, by id: the densest part's centre, moved to the area's roomiest texel
/// when it lies within `nearEdge` texels (or half the area's room, when that is less) of the area's edge.
/// `covered` marks texels hidden under fixed details (rows from the bottom, like `reference`); they count as edge.
std::vector<HintPoint> PlaceHintPoints(const AreaImage& reference, const std::vector<uint8_t>& covered, float nearEdge);

}  // namespace Tessary
