/*
 * Chooses one texel per area for a hint. Texels whose label differs from a neighbour's form an
 * edge map, and its distance field tells how much room each texel has. The quad-tree centres from
 * the image analysis are then kept, or swapped for the area's roomiest visible texel.
 */
#include "tools/bake/hint_points.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/distance_field.h"

namespace Tessary {

std::vector<HintPoint> PlaceHintPoints(const AreaImage& reference, const std::vector<uint8_t>& covered,
                                       float nearEdge) {
  const int width = reference.Width, height = reference.Height;
  // 256 lies above every byte id, so covered texels form one region distinct from each area.
  const auto label = [&](int x, int y) {
    const size_t i = static_cast<size_t>(y) * width + x;
    return covered[i] ? 256 : static_cast<int>(reference.Ids[i]);
  };
  ByteGrid edge(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int here = label(x, y);
      edge.At(x, y) = (x > 0 && label(x - 1, y) != here) || (x + 1 < width && label(x + 1, y) != here) ||
                      (y > 0 && label(x, y - 1) != here) || (y + 1 < height && label(x, y + 1) != here);
    }
  const DistanceField field = ComputeDistanceField(edge);
  const auto room = [&](Engine::Vector2Int texel) { return std::sqrt(field.Squared.At(texel.x, texel.y)) + 0.5F; };

  float maxRoom[256] = {};
  Engine::Vector2Int roomiest[256] = {};
  int size[256] = {};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int id = reference.At(x, y);
      // Counted before the covered test, so hidden texels add to the area's size though they never
      // become its roomiest.
      ++size[id];
      if (covered[static_cast<size_t>(y) * width + x]) continue;
      const float r = room({x, y});
      if (r > maxRoom[id]) {
        maxRoom[id] = r;
        roomiest[id] = {x, y};
      }
    }

  const ImageMapPacked map = GeneratePackedImageMap::Perform(reference);
  const auto nodes = GeneratePixelQuadTrees::Perform(map, GenerateColorAreas::Perform(map));
  std::vector<HintPoint> points;
  for (const PixelAreaCenter& center : GeneratePixelAreaCenters::Perform(map.Size, nodes)) {
    const int id = center.ColorId;
    // The centre's y was stored as height - y; the same subtraction brings back the row from the
    // bottom.
    Engine::Vector2Int texel{center.Position.x, height - center.Position.y};
    const bool hidden = covered[static_cast<size_t>(texel.y) * width + texel.x] != 0;
    // Half the area's room caps the limit for thin areas: with nearEdge 6 and maxRoom 4.5 a centre
    // needs only 2.25.
    if (reference.At(texel.x, texel.y) != id || hidden || room(texel) < std::min(nearEdge, maxRoom[id] / 2))
      texel = roomiest[id];
    points.push_back({.AreaIndex = id,
                      .UV = {(texel.x + 0.5F) / width, (texel.y + 0.5F) / height},
                      .AreaSize = size[id],
                      .Texel = texel});
  }
  std::sort(points.begin(), points.end(),
            [](const HintPoint& a, const HintPoint& b) { return a.AreaIndex < b.AreaIndex; });
  return points;
}

}  // namespace Tessary
