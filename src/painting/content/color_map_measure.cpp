/*
 * Measures a texture into colour zones for the editor by counting texels per layer and value and
 * turning the counts into shares of the whole image.
 */
#include <map>

#include "data/catalogue/color_map_data.h"
#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "foundation/hooks/device_services.h"
#include "painting/painter/mesh_painter.h"
#include "platform/log.h"

namespace Tessary {

// Measuring reads areas as the painter decodes them, so it lives beside the painter.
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

  // Converted before multiplying, so a large image cannot overflow an int.
  const float texels = static_cast<float>(texture.Width()) * static_cast<float>(texture.Height());
  zones.clear();
  for (auto& [layer, entries] : zonesByLayerVal) {
    for (ColorZone& zone : entries.Zones) {
      // In a 100 by 200 image, 30 texels weigh 30 / 20000 = 0.0015 and are kept; 10 texels weigh
      // 0.0005 and are dropped.
      zone.weight = static_cast<float>(counts[{layer, zone.valFrom}]) / texels;
      if (zone.weight > 0.001F) zones.push_back(zone);
    }
  }
}

}  // namespace Tessary
