/*
 * Keeps area sizes in two forms: a list, which is what gets described to the engine, and a hash
 * lookup derived from it. Counting, id sets and the total read the list, while the single-area
 * query reads the lookup. The constructors fill the list alone, so Initialize has to run before
 * GetColorWeight and again after the list changes.
 */
#include "painting/painter/color_weight_map.h"

#include <algorithm>
#include <string>

#include "data/settings/game_settings.h"
#include "engine/core/failure.h"
#include "foundation/logging/null_guards.h"

namespace Tessary {
namespace {

// Ascending order puts the background, area 0, at the front of a list without negative ids, which
// GetTotalArea counts on.
void SortById(std::vector<ColorWeight>& weights) {
  std::sort(weights.begin(), weights.end(), [](const ColorWeight& a, const ColorWeight& b) { return a.Id < b.Id; });
}

}  // namespace

void ColorWeight::Describe(Engine::RecordFields<ColorWeight>& fields) {
  fields.Field("Id", &ColorWeight::Id).Field("Weight", &ColorWeight::Weight);
}

ColorWeightMap::ColorWeightMap(const std::map<int, float>& weights) {
  for (const auto& [id, weight] : weights) _weights.emplace_back(id, weight);
  SortById(_weights);
}

ColorWeightMap::ColorWeightMap(std::vector<ColorWeight> weights) : _weights(std::move(weights)) { SortById(_weights); }

void ColorWeightMap::Describe(Engine::RecordFields<ColorWeightMap>& fields) {
  fields.Field("_weights", &ColorWeightMap::_weights);
}

void ColorWeightMap::Initialize() {
  // Filled aside and moved in at the end, so a duplicate id throws with the previous lookup still
  // intact.
  std::unordered_map<int, float> map;
  for (const ColorWeight& weight : _weights)
    if (!map.emplace(weight.Id, weight.Weight).second)
      throw Engine::ArgumentError("An item with the same key has already been added. Key: " +
                                  std::to_string(weight.Id));
  _map = std::move(map);
}

int ColorWeightMap::GetAreasCount(bool withBlack) const {
  return static_cast<int>(_weights.size()) - (withBlack ? 0 : 1);
}

std::unordered_set<int> ColorWeightMap::GetAreasIdsHash(bool withBlack) const {
  std::unordered_set<int> ids;
  for (const ColorWeight& weight : _weights)
    if (withBlack || weight.Id != 0) ids.insert(weight.Id);
  return ids;
}

float ColorWeightMap::GetTotalArea() const {
  float total = 0;
  // Starts at 1 to leave out the background, which the sort has placed first.
  for (std::size_t i = 1; i < _weights.size(); ++i) total += _weights[i].Weight;
  return total;
}

float ColorWeightMap::GetColorWeight(int area) const {
  const auto found = _map.find(area);
  if (found == _map.end())
    return Kelvorin::Extended::Common::Extensions::ThrowIfNull(GameSettings::Current())
        ->MeshPainting.FallbackColorWeight;
  const auto background = _map.find(0);
  if (background == _map.end())
    throw Engine::InvalidOperationError("area weights lack the background area 0: area=" + std::to_string(area));
  // Rescales from the whole image to the part outside the background: a weight of 0.2 beside a
  // background of 0.6 gives 0.2 / 0.4 = 0.5.
  return found->second / (1 - background->second);
}

}  // namespace Tessary
