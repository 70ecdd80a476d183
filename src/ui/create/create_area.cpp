#include "ui/create/create_area.h"

#include "engine/scene/object.h"
#include "ui/create/color_palette.h"

namespace Tessary {

void CreateArea::Describe(Engine::Fields<CreateArea>& fields) {
  fields.Field("ColorPalette", &CreateArea::ColorPalette);
}

}  // namespace Tessary
