#pragma once

#include <span>
#include <vector>

#include "painting/hints/mesh_hint_focus.h"

namespace Tessary {

/// Where a hint may look: the unpainted areas of the selected number on the current rock, one hint point each.
struct GenerateHintTargetPoints {
  /// In the number's own area order; an area without a point is left out. Empty without a rock, its points or a
  /// selected number.
  static std::vector<AreaPoint> Perform();
  /// `Perform`, largest area first. Points of equal size come in no set order.
  static std::vector<AreaPoint> SortedByLargestArea();
};

/// Writes a list of hint points to the engine log: a count line, then one line per point.
struct LogTargetPoints {
  static void Perform(std::span<const AreaPoint> points);
};

}  // namespace Tessary
