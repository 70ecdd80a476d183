#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/catalogue/create_element_color_group.h"

namespace Tessary {

/// The colour content of the catalogue, a data asset: the groups in palette order, the categories, and the guide
/// group. The catalogue reads a fresh copy, as it changes the elements it registers.
struct ColorCatalogue {
  static constexpr std::string_view AssetPath = "data/color_catalogue.json";

  std::vector<std::shared_ptr<CreateElementColorGroup>> colorGroups;
  std::vector<std::shared_ptr<CreateElementColorCategory>> colorCategories;
  std::shared_ptr<CreateElementColorGroup> guideColors;

  static void Describe(Engine::RecordFields<ColorCatalogue>& fields);
};

}  // namespace Tessary
