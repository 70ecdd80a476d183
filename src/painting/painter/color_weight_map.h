#pragma once

#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/type_info.h"

namespace Tessary {

/// One area's share of the rock's reference image.
struct ColorWeight {
  int Id = 0;
  float Weight = 0;

  ColorWeight() = default;
  ColorWeight(int id, float weight) : Id(id), Weight(weight) {}
  static void Describe(Engine::RecordFields<ColorWeight>& fields);
};

/// The size of every area present in a rock's reference image, area 0 (the background) included.
class ColorWeightMap {
 public:
  ColorWeightMap() = default;
  explicit ColorWeightMap(const std::map<int, float>& weights);
  explicit ColorWeightMap(std::vector<ColorWeight> weights);
  static void Describe(Engine::RecordFields<ColorWeightMap>& fields);

  const std::vector<ColorWeight>& Weights() const { return _weights; }
  const std::unordered_map<int, float>& Map() const { return _map; }
  /// Builds the lookup from the list; a duplicate id throws.
  void Initialize();
  int GetAreasCount(bool withBlack) const;
  std::unordered_set<int> GetAreasIdsHash(bool withBlack) const;
  float GetTotalArea() const;
  /// The area's share of the paintable surface (its weight over 1 − weight of area 0); the fallback weight of the
  /// current settings for an area that is not listed. Reads the lookup that `Initialize` built; a listed area
  /// without area 0 in the lookup throws InvalidOperationError.
  float GetColorWeight(int area) const;

  std::vector<ColorWeight> _weights;

 private:
  std::unordered_map<int, float> _map;
};

}  // namespace Tessary
