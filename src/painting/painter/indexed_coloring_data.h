#pragma once

#include <memory>
#include <string>
#include <vector>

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

/// A rock's numbers, in number order; a number is known by its position.
struct IndexedColoringData {
  std::vector<IndexedColor> Colors;

  static void Describe(Engine::RecordFields<IndexedColoringData>& fields);
  /// The first number whose colour id is exactly `colorId`, or none.
  const IndexedColor* Find(const std::string& colorId) const;
  void Add(std::string colorId, const std::vector<int>& areas);
};

namespace NumberedColorExtensions {
std::vector<AreaIndex> ToRefIndexList(const std::vector<int>& areas);
}

}  // namespace Tessary
