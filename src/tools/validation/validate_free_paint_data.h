#pragma once

#include <unordered_map>

namespace Tessary {

class PlonketData;

/// Cleans a saved free-paint painting of paints on areas that the rock does not have.
struct ValidateFreePaintData {
  /// Outside paint by numbers: loads the painting if need be, removes every paint of layer 1 whose area is not a
  /// key of `weights` (area id to weight) and saves the painting as a regular file without its icon. In paint by
  /// numbers the painting is left untouched and unsaved.
  static void Perform(PlonketData& painting, const std::unordered_map<int, float>& weights);
};

}  // namespace Tessary
