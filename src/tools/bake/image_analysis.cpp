/*
 * Sorts the pixels of an area image by id and derives hint positions and size shares from them.
 * One scan packs each pixel into an integer and lists it under its id; the coloured areas are then
 * narrowed by repeated quartering to one crowded cell each, and a centre is picked from that
 * cell's pixels. The order of the first scan carries through as the order of the areas. Edge
 * pixels and weights are computed apart from this path.
 */
#include "tools/bake/image_analysis.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "engine/core/failure.h"
#include "engine/render/texture.h"
#include "platform/log.h"

namespace Tessary {

using Vector2IntPackingExtensions::ToPixelPosition;
using Vector2IntPackingExtensions::ToPixelPositionVector;

ImageMapPacked GeneratePackedImageMap::Perform(const AreaImage& image) {
  // These limits keep x << 15 below 2^31 and y within its 15 bits, so packed values stay
  // non-negative and unpack exactly.
  if (image.Width >= 65536 || image.Height >= 32768)
    throw Engine::ArgumentError(fmt::format("an area image of {} x {} is too big to pack", image.Width, image.Height));
  ImageMapPacked map;
  map.Size = {image.Width, image.Height};
  map.Pixels = ByteGrid(image.Width, image.Height);
  // Index of each id's entry in map.Areas, -1 until the id is met. An index stays good when the
  // vector grows and moves its entries.
  int slot[256];
  std::fill(std::begin(slot), std::end(slot), -1);
  // Pixels run row by row from the bottom: in an image 10 wide, i = 23 is (3, 2), packed as 3 *
  // 32768 + 2 = 98306.
  for (size_t i = 0; i < image.Ids.size(); ++i) {
    const int x = static_cast<int>(i % image.Width), y = static_cast<int>(i / image.Width);
    const uint8_t id = image.Ids[i];
    map.Pixels.At(x, y) = id;
    const int32_t packed = PackXY::Perform(x, y);
    (id > 0 ? map.Colors : map.Black).Add(packed);
    if (slot[id] < 0) {
      slot[id] = static_cast<int>(map.Areas.size());
      map.Areas.emplace_back(id, PackedPixelCollection{});
    }
    map.Areas[slot[id]].second.Add(packed);
  }
  return map;
}

AreaImage AreaImage::FromTexture(const Engine::Texture& image) {
  AreaImage area{image.Width(), image.Height(), {}};
  const std::vector<Engine::Color32> pixels = image.GetPixels();
  area.Ids.reserve(pixels.size());
  for (const Engine::Color32& pixel : pixels) area.Ids.push_back(pixel.r);
  return area;
}

ImageMap::ImageMap(const AreaImage& image) : Size(image.Width, image.Height), Pixels(image.Width, image.Height) {
  int slot[256];
  std::fill(std::begin(slot), std::end(slot), -1);
  for (size_t i = 0; i < image.Ids.size(); ++i) {
    const Engine::Vector2Int pixel{static_cast<int>(i % image.Width), static_cast<int>(i / image.Width)};
    const uint8_t id = image.Ids[i];
    Pixels.At(pixel.x, pixel.y) = id;
    (id > 0 ? ColorPixels : BlackPixels).push_back(pixel);
    if (slot[id] < 0) {
      slot[id] = static_cast<int>(ColorAreas.size());
      ColorAreas.emplace_back(id, std::vector<Engine::Vector2Int>{});
    }
    ColorAreas[slot[id]].second.push_back(pixel);
  }
}

const PackedPixelCollection& ImageColorAreaPacked::Edge() const {
  if (Area.empty()) throw Engine::RangeError(fmt::format("area {} has no pixel group", Color));
  return Area.front();
}

int ImageColorAreaPacked::PixelCount() const {
  size_t count = 0;
  for (const PackedPixelCollection& group : Area) count += group.Count();
  return static_cast<int>(count);
}

GroupEdgeChain::GroupEdgeChain(const GroupEdgeChainPacked& packed) : Color(packed.Color) {
  Pixels.reserve(packed.Pixels.Count());
  for (const int32_t pixel : packed.Pixels.Pixels) Pixels.push_back(ToPixelPosition(pixel));
}

PackedPixelCollection GenerateEdgePixels::Perform(const ImageMapPacked& map) {
  PackedPixelCollection edges;
  const int width = map.Size.x, height = map.Size.y;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      const uint8_t id = map.Pixels.At(x, y);
      if (id == 0) continue;
      bool edge = false;
      for (int dx = -1; dx <= 1 && !edge; ++dx)
        for (int dy = -1; dy <= 1 && !edge; ++dy) {
          const int nx = x + dx, ny = y + dy;
          // Neighbours outside the image are passed over, so a corner pixel compares itself with
          // three others and is no edge when they all share its id.
          if ((dx != 0 || dy != 0) && map.Pixels.Contains(nx, ny)) edge = map.Pixels.At(nx, ny) != id;
        }
      if (edge) edges.Add(PackXY::Perform(x, y));
    }
  return edges;
}

ColorAreaPixelCollection GenerateColorAreas::Perform(const ImageMapPacked& map) {
  ColorAreaPixelCollection areas;
  int slot[256];
  std::fill(std::begin(slot), std::end(slot), -1);
  // Colors already lacks id 0 and keeps scan order, so areas come out as first met, each with at
  // least one pixel.
  for (const int32_t packed : map.Colors.Pixels) {
    const uint8_t id = map.GetPixelColor(packed);
    if (slot[id] < 0) {
      slot[id] = static_cast<int>(areas.size());
      areas.emplace_back(id, PackedPixelCollection{});
    }
    areas[slot[id]].second.Add(packed);
  }
  return areas;
}

bool ColorQuadNode::Contains(int32_t packed) const {
  // The half-open bounds give a pixel on a shared border to the right or upper quarter alone.
  const Engine::Vector2 pixel = ToPixelPositionVector(packed);
  return pixel.x >= rect_.x && pixel.x < rect_.x + rect_.width && pixel.y >= rect_.y &&
         pixel.y < rect_.y + rect_.height;
}

bool ColorQuadNode::TryAdd(int32_t packed) {
  if (!Contains(packed)) return false;
  pixels_.push_back(packed);
  return true;
}

ColorQuadNode& ColorQuadNode::Subdivide() {
  // Halves may be fractional: a width of 5 splits at 2.5, with columns 0 to 2 on the left and 3
  // and 4 on the right.
  const float hx = rect_.width * 0.5F, hy = rect_.height * 0.5F;
  nodes_.clear();
  nodes_.emplace_back(colorId_, Engine::Rect{rect_.x, rect_.y, hx, hy});
  nodes_.emplace_back(colorId_, Engine::Rect{rect_.x + hx, rect_.y, hx, hy});
  nodes_.emplace_back(colorId_, Engine::Rect{rect_.x, rect_.y + hy, hx, hy});
  nodes_.emplace_back(colorId_, Engine::Rect{rect_.x + hx, rect_.y + hy, hx, hy});
  for (const int32_t packed : pixels_)
    for (ColorQuadNode& child : nodes_)
      if (child.TryAdd(packed)) break;
  // The quarters cover the whole rectangle, so the fullest is empty only when this node was. The
  // reference handed back points into nodes_ and ends with the next Subdivide or with this node.
  ColorQuadNode* fullest = GetNodeWithMostPixels();
  if (fullest->PixelCount() == 0) throw Engine::NullError("node has no pixels!");
  return *fullest;
}

ColorQuadNode* ColorQuadNode::GetNodeWithMostPixels() {
  ColorQuadNode* fullest = nullptr;
  for (ColorQuadNode& child : nodes_)
    if (!fullest || child.PixelCount() > fullest->PixelCount()) fullest = &child;
  return fullest;
}

std::vector<ColorQuadNode> GeneratePixelQuadTrees::Perform(const ImageMapPacked& map,
                                                           const ColorAreaPixelCollection& areas) {
  std::vector<ColorQuadNode> result;
  result.reserve(areas.size());
  for (const auto& [id, pixels] : areas) {
    ColorQuadNode root(id, Engine::Rect{0, 0, static_cast<float>(map.Size.x), static_cast<float>(map.Size.y)});
    for (const int32_t packed : pixels.Pixels) root.TryAdd(packed);
    ColorQuadNode* node = &root;
    // Each level follows the fullest quarter of the last, a greedy path: a 1024-wide image ends in
    // a cell 64 wide, which need not be the fullest of all such cells.
    for (int level = 0; level < 4; ++level) node = &node->Subdivide();
    // Copied out because the node lives inside root, which ends with this turn of the loop.
    result.push_back(*node);
  }
  return result;
}

std::vector<PixelAreaCenter> GeneratePixelAreaCenters::Perform(Engine::Vector2Int imageSize,
                                                               const std::vector<ColorQuadNode>& nodes) {
  std::vector<PixelAreaCenter> centers;
  centers.reserve(nodes.size());
  for (const ColorQuadNode& node : nodes) {
    std::vector<Engine::Vector2Int> positions;
    positions.reserve(node.Pixels().size());
    int64_t sumX = 0, sumY = 0;
    for (const int32_t packed : node.Pixels()) {
      positions.push_back(ToPixelPosition(packed));
      sumX += positions.back().x;
      sumY += positions.back().y;
    }
    const int64_t n = static_cast<int64_t>(positions.size());
    // Division rounds down and needs a node with at least one pixel. Pixels (0, 0) and (4, 0) give
    // (2, 0), which is not one of them, so another place is searched for.
    Engine::Vector2Int c{static_cast<int>(sumX / n), static_cast<int>(sumY / n)};
    if (std::find(positions.begin(), positions.end(), c) == positions.end()) {
      Platform::Log::Info(fmt::format("*** hint position outside area, color id: {} ***", node.ColorId()));
      const Engine::Vector2Int best = FindBestPosition(positions);
      // (0, 0) can stand for failure because a found pixel has others five to its left and five
      // below, so both its coordinates are at least 5.
      if (best == Engine::Vector2Int(0, 0)) {
        Platform::Log::Info("*** FAILED TO FIND ALTERNATIVE POSITION ***");
        c = positions[positions.size() / 2];
      } else {
        Platform::Log::Info(fmt::format("*** found new hint position: ({}, {}) ***", best.x, best.y));
        c = best;
      }
    }
    // Position flips y against the full height, so row 0 becomes the height itself, and a reader
    // must undo it with the same subtraction. UV keeps y from the bottom.
    PixelAreaCenter center{.ColorId = node.ColorId(), .Position = {c.x, imageSize.y - c.y}, .PixelCount = int(n)};
    center.UV = {static_cast<float>(c.x) / imageSize.x, static_cast<float>(c.y) / imageSize.y};
    centers.push_back(center);
  }
  return centers;
}

Engine::Vector2Int GeneratePixelAreaCenters::FindBestPosition(const std::vector<Engine::Vector2Int>& positions) {
  std::unordered_set<int64_t> present;
  const auto key = [](Engine::Vector2Int p) { return (static_cast<int64_t>(p.x) << 32) ^ static_cast<uint32_t>(p.y); };
  for (const auto& p : positions) present.insert(key(p));
  // The widest cross is tried over all pixels before a narrower one. Only every fifth pixel along
  // the arms is looked up: reach 15 checks distances 5, 10 and 15, twelve pixels in all.
  for (const int reach : {15, 10, 5})
    for (const auto& p : positions) {
      bool full = true;
      for (int d = 5; d <= reach && full; d += 5)
        full = present.contains(key(p + Engine::Vector2Int(0, d))) &&
               present.contains(key(p - Engine::Vector2Int(0, d))) &&
               present.contains(key(p + Engine::Vector2Int(d, 0))) &&
               present.contains(key(p - Engine::Vector2Int(d, 0)));
      if (full) return p;
    }
  return {0, 0};
}

std::map<int, float> GenerateColorWeights::Perform(const AreaImage& image) {
  // Whole-number counts: a float one would stop growing at 16,777,216 pixels and fail the sum of a big image.
  uint64_t counts[256] = {};
  std::vector<uint8_t> firstMet;
  for (const uint8_t id : image.Ids)
    if (counts[id]++ == 0) firstMet.push_back(id);
  const uint64_t total = image.Ids.size();
  std::map<int, float> weights;
  double sum = 0;
  for (const uint8_t id : firstMet) {
    const float weight = static_cast<float>(static_cast<double>(counts[id]) / static_cast<double>(total));
    weights[id] = weight;
    sum += weight;
    // At the default Threshold of 0 no share is small enough to be reported.
    if (weight < Threshold) Platform::Log::Warning(fmt::format("[[[[[[[[[ Area {} very small ]]]]]]]]]", id));
  }
  // An image without pixels has a sum of 0 and ends here; the tolerance absorbs the rounding of
  // each share to float.
  if (std::abs(sum - 1.0) > 0.0001) throw Engine::InvalidOperationError("color weight sum does not add to 1.0");
  return weights;
}

}  // namespace Tessary
