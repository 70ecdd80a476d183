/*
 * Holds the share of a texture that each colour zone covers and answers weight queries by layer
 * and value. The flat zones list is what Describe exposes; zonesByLayerVal_ is an index over it,
 * built on the first query or filled directly while a texture is measured. Measuring works inside
 * the editor alone.
 */
#include "painting/content/color_map_data.h"

#include <map>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "foundation/hooks/device_services.h"
#include "painting/painter/mesh_painter.h"
#include "platform/log.h"

namespace Tessary {

void ColorZone::Describe(Engine::RecordFields<ColorZone>& fields) {
  fields.Field("valFrom", &ColorZone::valFrom)
      .Field("layerInd", &ColorZone::layerInd)
      .Field("weight", &ColorZone::weight);
}

void ColorMapData::Describe(Engine::RecordFields<ColorMapData>& fields) {
  fields.Field("name", &ColorMapData::name).Field("zones", &ColorMapData::zones);
}

ColorMapData::ColorMapData(const Engine::Texture& texture, std::string imageName) {
  if (!Kelvorin::EditorMode::IsInsideEditor()) {
    Platform::Log::Error("This should not be used outside the editor.");
    return;
  }
  name = std::move(imageName);
  CreateIndex();

  std::map<std::pair<int, int>, long long> counts;
  for (int x = 0; x < texture.Width(); ++x) {
    for (int y = 0; y < texture.Height(); ++y) {
      const auto [value, layer] = MeshPainter::ParseColor(texture.GetPixel(x, y).ToColor());
      Layer(layer).Find(value, layer);
      ++counts[{layer, value}];
    }
  }

  const float texels = static_cast<float>(texture.Width()) * static_cast<float>(texture.Height());
  zones.clear();
  for (auto& [layer, entries] : zonesByLayerVal_) {
    for (ColorZone& zone : entries.Zones) {
      zone.weight = static_cast<float>(counts[{layer, zone.valFrom}]) / texels;
      // In a 100 by 100 texture, 50 texels weigh 0.005 and are kept, while 5 weigh 0.0005 and stay
      // out of zones. The index holds both.
      if (zone.weight > 0.001F) zones.push_back(zone);
    }
  }
}

float ColorMapData::GetWeight(int layer, int value) {
  InitDic();
  for (const auto& [index, entries] : zonesByLayerVal_) {
    if (index != layer) continue;
    const ColorZone* zone = entries.Get(value);
    return zone ? zone->weight : DefaultWeight;
  }
  return DefaultWeight;
}

void ColorMapData::InitDic() {
  if (indexed_) return;
  CreateIndex();
  // If a layer and value occur twice in zones, the later entry overwrites the earlier.
  for (const ColorZone& zone : zones) Layer(zone.layerInd).Find(zone.valFrom, zone.layerInd) = zone;
}

void ColorMapData::CreateIndex() {
  zonesByLayerVal_.clear();
  Layer(1);
  Layer(2);
  // Keeps InitDic from rebuilding the index of a freshly measured object.
  indexed_ = true;
}

ColorMapData::LayerZones& ColorMapData::Layer(int layer) {
  for (auto& [index, entries] : zonesByLayerVal_)
    if (index == layer) return entries;
  return zonesByLayerVal_.emplace_back(layer, LayerZones{}).second;
}

ColorZone& ColorMapData::LayerZones::Find(int value, int layer) {
  // Zones.size() is read before the push, so it is the position the new entry will get. Stored
  // positions stay right as Zones grows.
  const auto [found, added] = ByValue.try_emplace(value, Zones.size());
  if (added) Zones.push_back({.valFrom = value, .layerInd = layer, .weight = 0});
  return Zones[found->second];
}

const ColorZone* ColorMapData::LayerZones::Get(int value) const {
  const auto found = ByValue.find(value);
  return found == ByValue.end() ? nullptr : &Zones[found->second];
}

}  // namespace Tessary
