/*
 * Maps the colour catalogue's stored keys to its members; the key strings must match the data
 * asset.
 */
#include "data/catalogue/color_catalogue.h"

namespace Tessary {

void ColorCatalogue::Describe(Engine::RecordFields<ColorCatalogue>& fields) {
  fields.Field("colorGroups", &ColorCatalogue::colorGroups)
      .Field("colorCategories", &ColorCatalogue::colorCategories)
      .Field("guideColors", &ColorCatalogue::guideColors);
}

}  // namespace Tessary
