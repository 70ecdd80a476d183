/*
 * Looks up how much of an image an area covers, through an index over the stored zones. The first
 * `GetWeight` builds the index by way of `InitDic`, with one list per layer. After that `indexed_`
 * blocks a rebuild, so later changes to `zones` are not seen.
 */
#include "data/catalogue/color_map_data.h"

namespace Tessary {

void ColorZone::Describe(Engine::RecordFields<ColorZone>& fields) {
  fields.Field("valFrom", &ColorZone::valFrom)
      .Field("layerInd", &ColorZone::layerInd)
      .Field("weight", &ColorZone::weight);
}

void ColorMapData::Describe(Engine::RecordFields<ColorMapData>& fields) {
  fields.Field("name", &ColorMapData::name).Field("zones", &ColorMapData::zones);
}

float ColorMapData::GetWeight(int layer, int value) {
  InitDic();
  for (const auto& [index, entries] : zonesByLayerVal) {
    if (index != layer) continue;
    const ColorZone* zone = entries.Get(value);
    // A listed zone of weight 0 gives 0, not the default.
    return zone ? zone->weight : DefaultWeight;
  }
  return DefaultWeight;
}

void ColorMapData::InitDic() {
  if (indexed_) return;
  CreateIndex();
  for (const ColorZone& zone : zones) Layer(zone.layerInd).Find(zone.valFrom, zone.layerInd) = zone;
}

void ColorMapData::CreateIndex() {
  zonesByLayerVal.clear();
  Layer(1);
  Layer(2);
  indexed_ = true;
}

// The reference holds only until another layer is added, which may move the entries.
ColorMapData::LayerZones& ColorMapData::Layer(int layer) {
  for (auto& [index, entries] : zonesByLayerVal)
    if (index == layer) return entries;
  return zonesByLayerVal.emplace_back(layer, LayerZones{}).second;
}

ColorZone& ColorMapData::LayerZones::Find(int value, int layer) {
  // The size before the push is the new zone's index; a value already known keeps its old one.
  const auto [found, added] = ByValue.try_emplace(value, Zones.size());
  if (added) Zones.push_back({.valFrom = value, .layerInd = layer, .weight = 0});
  return Zones[found->second];
}

const ColorZone* ColorMapData::LayerZones::Get(int value) const {
  const auto found = ByValue.find(value);
  return found == ByValue.end() ? nullptr : &Zones[found->second];
}

}  // namespace Tessary
