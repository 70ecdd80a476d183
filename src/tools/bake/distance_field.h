#pragma once

#include "tools/bake/grid.h"

namespace Tessary {

/// Exact Euclidean distances on a pixel grid (up to 32767 cells a side), by separable lower envelopes of parabolas:
/// O(pixels) time, on all the machine's cores.
struct DistanceField {
  /// Squared distance, in pixels, from every cell to the nearest cell where `features` is not 0.
  FloatGrid Squared;
  /// The index (y * width + x) of that nearest feature cell, the lowest of equally near ones; -1 when there is no
  /// feature at all. Empty unless asked for.
  IndexGrid Nearest;
};

DistanceField ComputeDistanceField(const ByteGrid& features, bool withNearest = false);

/// Distance in pixels from inside the mask to its edge, negative outside: cells of the mask count +0.5 at the edge,
/// cells beyond it -0.5, so the zero line lies between them.
FloatGrid SignedDistance(const ByteGrid& mask);

}  // namespace Tessary
