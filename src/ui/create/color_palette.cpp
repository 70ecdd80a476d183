#include "ui/create/color_palette.h"

#include "data/catalogue/create_element_color_group.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"

namespace Tessary {

void ColorPalette::Describe(Engine::Fields<ColorPalette>&) {}

void ColorPalette::UserPainted(const PaintHit& hit) {
  if (!GetObject().ActiveInHierarchy()) return;
  if (hit.layerInd != 1) throw Engine::InvalidOperationError("tessary only supports one paint layer");
  Painted = true;
}

bool ColorPalette::ColorCaptured(std::shared_ptr<CreateElementPlonketColor> color) {
  Color = std::move(color);
  return false;
}

void ColorPalette::SetColor(std::shared_ptr<CreateElementPlonketColor> color, bool) { Color = std::move(color); }

// The list itself is not laid out yet: the palette only remembers where it was asked to go.
void ColorPalette::ScrollToGroup(std::shared_ptr<CreateElementColorGroup> group, bool, bool, bool) {
  ScrolledGroup = std::move(group);
}

void ColorPalette::SetCategory(std::shared_ptr<CreateElementColorCategory> category, bool) {
  SelectedCategory = std::move(category);
}

}  // namespace Tessary
