#pragma once

// Analysis of a rock's area image: which pixels belong to which area, where each area's hint sits, and how large
// each area is. Pixels are (x, y) with y counted from the bottom row, as texture rows are.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "tools/bake/grid.h"

namespace Engine {
class Texture;
}

namespace Tessary {

/// Area ids, one byte a pixel, rows from the bottom up. 0 belongs to no area.
struct AreaImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Ids;

  uint8_t At(int x, int y) const { return Ids[static_cast<size_t>(y) * Width + x]; }

  /// The red byte of every texel of `image`'s CPU copy. Throws `InvalidOperationError` without one.
  static AreaImage FromTexture(const Engine::Texture& image);
};

/// y in the low 15 bits, x from bit 15 up: x below 65,536 and y below 32,768.
struct PackXY {
  static int32_t Perform(int x, int y) { return y | (x << 15); }
};

namespace Vector2IntPackingExtensions {
inline int32_t PackPoint(Engine::Vector2Int pixel) { return PackXY::Perform(pixel.x, pixel.y); }
/// Keeps all 15 bits of y.
inline Engine::Vector2Int ToPixelPosition(int32_t packed) { return {packed >> 15, packed & 0x7FFF}; }
inline Engine::Vector2 ToPixelPositionVector(int32_t packed) {
  const auto pixel = ToPixelPosition(packed);
  return {static_cast<float>(pixel.x), static_cast<float>(pixel.y)};
}
}  // namespace Vector2IntPackingExtensions

/// Packed pixels in the order they were added; every caller adds a pixel once.
struct PackedPixelCollection {
  std::vector<int32_t> Pixels;
  void Add(int32_t packed) { Pixels.push_back(packed); }
  size_t Count() const { return Pixels.size(); }
};

/// Per area id, its pixels; areas in the order their first pixel was met.
using ColorAreaPixelCollection = std::vector<std::pair<uint8_t, PackedPixelCollection>>;

struct ImageMapPacked {
  Engine::Vector2Int Size{0};
  /// [x, y] as At(x, y).
  ByteGrid Pixels;
  PackedPixelCollection Black;
  PackedPixelCollection Colors;
  /// Every id met, 0 included.
  ColorAreaPixelCollection Areas;

  uint8_t GetPixelColor(Engine::Vector2Int pixel) const { return Pixels.At(pixel.x, pixel.y); }
  uint8_t GetPixelColor(int32_t packed) const {
    return GetPixelColor(Vector2IntPackingExtensions::ToPixelPosition(packed));
  }
};

struct GeneratePackedImageMap {
  static ImageMapPacked Perform(const AreaImage& image);
};

/// The pixel map with unpacked coordinates, by the same scan as `GeneratePackedImageMap`; every list in the order
/// the scan met its pixels.
struct ImageMap {
  explicit ImageMap(const AreaImage& image);
  explicit ImageMap(const Engine::Texture& image) : ImageMap(AreaImage::FromTexture(image)) {}

  Engine::Vector2Int Size{0};
  ByteGrid Pixels;
  std::vector<Engine::Vector2Int> BlackPixels;
  std::vector<Engine::Vector2Int> ColorPixels;
  /// Every id met, 0 included, in the order its first pixel was met.
  std::vector<std::pair<uint8_t, std::vector<Engine::Vector2Int>>> ColorAreas;
};

/// One area, unpacked.
struct ImageColorArea {
  uint8_t ColorId = 0;
  std::vector<Engine::Vector2Int> Pixels;
};

/// One area as a list of pixel groups, the first of them its edge.
struct ImageColorAreaPacked {
  uint8_t Color = 0;
  std::vector<PackedPixelCollection> Area;

  /// Throws `RangeError` when the area has no group.
  const PackedPixelCollection& Edge() const;
  int PixelCount() const;
};

/// A chain of edge pixels of one area.
struct GroupEdgeChainPacked {
  uint8_t Color = 0;
  PackedPixelCollection Pixels;

  explicit GroupEdgeChainPacked(uint8_t color, PackedPixelCollection pixels = {})
      : Color(color), Pixels(std::move(pixels)) {}
};

struct GroupEdgeChain {
  uint8_t Color = 0;
  std::vector<Engine::Vector2Int> Pixels;

  /// The packed chain's pixels unpacked, in order.
  explicit GroupEdgeChain(const GroupEdgeChainPacked& packed);
  GroupEdgeChain(uint8_t color, std::vector<Engine::Vector2Int> pixels) : Color(color), Pixels(std::move(pixels)) {}
};

struct GenerateEdgePixels {
  /// The coloured pixels with a neighbour of another id (0 included) among their eight inside the image, column by
  /// column from the left, each column from the bottom. Border pixels count only the neighbours inside the image.
  static PackedPixelCollection Perform(const ImageMapPacked& map);
};

struct GenerateColorAreas {
  /// `map.Areas` without id 0.
  static ColorAreaPixelCollection Perform(const ImageMapPacked& map);
};

/// One cell of an area's quad subdivision. A rectangle holds x in [xMin, xMin + width) and y likewise.
class ColorQuadNode {
 public:
  ColorQuadNode(uint8_t colorId, Engine::Rect rect) : colorId_(colorId), rect_(rect) {}

  uint8_t ColorId() const { return colorId_; }
  Engine::Vector2 Position() const { return rect_.Min(); }
  const std::vector<int32_t>& Pixels() const { return pixels_; }
  int PixelCount() const { return static_cast<int>(pixels_.size()); }

  bool Contains(int32_t packed) const;
  bool TryAdd(int32_t packed);
  /// Splits into four quarters, hands every pixel to the first quarter that holds it and answers the fullest
  /// quarter, the earlier one on a tie. Throws `NullError` when the node has no pixels.
  ColorQuadNode& Subdivide();
  /// The child with the most pixels, or null before `Subdivide`.
  ColorQuadNode* GetNodeWithMostPixels();

 private:
  uint8_t colorId_;
  Engine::Rect rect_;
  std::vector<int32_t> pixels_;
  std::vector<ColorQuadNode> nodes_;
};

struct GeneratePixelQuadTrees {
  /// Per area, the cell a sixteenth of the image wide and high that the four densest subdivisions end in.
  static std::vector<ColorQuadNode> Perform(const ImageMapPacked& map, const ColorAreaPixelCollection& areas);
};

struct PixelAreaCenter {
  uint8_t ColorId = 0;
  /// y counted from the top.
  Engine::Vector2Int Position{0};
  Engine::Vector2 UV{0};
  int PixelCount = 0;
};

struct GeneratePixelAreaCenters {
  /// One centre per node: the centroid of the node's pixels when it is one of them, else the first pixel with a full
  /// cross of reach 15, 10 or 5, else the node's middle pixel.
  static std::vector<PixelAreaCenter> Perform(Engine::Vector2Int imageSize, const std::vector<ColorQuadNode>& nodes);
  /// (0, 0) when no pixel qualifies.
  static Engine::Vector2Int FindBestPosition(const std::vector<Engine::Vector2Int>& positions);
};

struct GenerateColorWeights {
  /// The weight below which an area is reported as very small.
  static inline float Threshold = 0;
  /// Each id's share of the image, 0 included. Counts are whole numbers, so images of any size add up. Throws
  /// `InvalidOperationError` when the shares do not add up to 1.
  static std::map<int, float> Perform(const AreaImage& image);
};

}  // namespace Tessary
