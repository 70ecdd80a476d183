/*
 * Lists the content fields of palette groups and tabs; a tab holds only group names, which the
 * catalogue build later turns into links.
 */
#include "data/catalogue/create_element_color_group.h"

namespace Tessary {

void CreateElementColorGroup::Describe(Engine::RecordFields<CreateElementColorGroup>& fields) {
  DescribeBase(fields);
  // `category` is not listed, as the catalogue build sets it.
  fields.Field("colorOverlay", &CreateElementColorGroup::colorOverlay)
      .Field("colors", &CreateElementColorGroup::colors)
      .Field("isGuide", &CreateElementColorGroup::isGuide);
}

void CreateElementColorCategory::Describe(Engine::RecordFields<CreateElementColorCategory>& fields) {
  DescribeBase(fields);
  fields.Field("colorGroups", &CreateElementColorCategory::colorGroups)
      .Field("iconType", &CreateElementColorCategory::iconType);
}

}  // namespace Tessary
