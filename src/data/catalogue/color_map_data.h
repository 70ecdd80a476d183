#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/type_info.h"

namespace Engine {
class Texture;
}

namespace Tessary {

/// One area of a measured image: its value 0..255, its layer, and its share of the image's texels, 0..1.
struct ColorZone {
  int valFrom = 0;
  int layerInd = 0;
  float weight = 0;

  static void Describe(Engine::RecordFields<ColorZone>& fields);
};

/// How much of a surface each area covers: the texels of an area image that belong to each area, as a share of the
/// whole image. A content tool measures it; the stored record keeps only the zones above 0.001.
class ColorMapData {
 public:
  /// The weight of an area that is not listed.
  static constexpr float DefaultWeight = 0.1F;

  std::string name;
  std::vector<ColorZone> zones;

  ColorMapData() = default;
  /// Measures every texel of `texture` (its CPU copy), decoding areas as the painter does. Only inside the editor;
  /// elsewhere it logs an error and leaves the record empty. Cost: one pass over the texels. Built with the painter.
  ColorMapData(const Engine::Texture& texture, std::string imageName);

  static void Describe(Engine::RecordFields<ColorMapData>& fields);

  /// The listed zone's weight, else `DefaultWeight`. Builds the index on first use.
  float GetWeight(int layer, int value);
  /// Builds the index once: layers 1 and 2, then every zone under its layer and value, a later zone replacing an
  /// earlier one. An existing index is kept.
  void InitDic();

 private:
  /// Zones of one layer in the order they were first added.
  struct LayerZones {
    std::vector<ColorZone> Zones;
    std::unordered_map<int, size_t> ByValue;

    ColorZone& Find(int value, int layer);
    const ColorZone* Get(int value) const;
  };

  /// Run-time index over `zones`, in the order layers were first added; not stored.
  std::vector<std::pair<int, LayerZones>> zonesByLayerVal;
  bool indexed_ = false;

  LayerZones& Layer(int layer);
  void CreateIndex();
};

}  // namespace Tessary
