#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/type_info.h"

namespace Tessary {

/// One area of a rock's reference image, 0..255. Converts to and from int; its text form is the decimal number.
struct AreaIndex {
  int _areaIndex = 0;

  AreaIndex() = default;
  AreaIndex(int value) : _areaIndex(value) {}
  operator int() const { return _areaIndex; }
};

/// One number of paint-by-numbers: the catalogue colour it paints and the areas that carry it.
struct IndexedColor {
  std::string ColorId;
  std::vector<AreaIndex> ColorRefId;

  static void Describe(Engine::RecordFields<IndexedColor>& fields);
  static IndexedColor New(std::string colorId);
  bool ContainsRef(int area) const;
};

/// Where an area's number is written: the centre of the largest circle inside the area.
struct AreaLabel {
  int AreaIndex = 0;
  /// Texture coordinates of the centre on the reference image.
  Engine::Vector2 UV{0};
  /// The circle's radius as a fraction of the reference image's side.
  float Radius = 0;

  static void Describe(Engine::RecordFields<AreaLabel>& fields);
};

/// A rock's numbers, in number order; a number is known by its position.
struct IndexedColoringData {
  std::vector<IndexedColor> Colors;
  /// One for each numbered area, as the baker placed them.
  std::vector<AreaLabel> Labels;

  static void Describe(Engine::RecordFields<IndexedColoringData>& fields);
  /// The first number whose colour id is exactly `colorId`, or none.
  const IndexedColor* Find(const std::string& colorId) const;
  void Add(std::string colorId, const std::vector<int>& areas);
};

namespace NumberedColorExtensions {
std::vector<AreaIndex> ToRefIndexList(const std::vector<int>& areas);
}

}  // namespace Tessary
