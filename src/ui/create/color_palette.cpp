#include "ui/create/color_palette.h"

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

}  // namespace Tessary
