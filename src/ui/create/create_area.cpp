#include "ui/create/create_area.h"

#include "engine/scene/object.h"
#include "foundation/binding/locate_field_objects.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/create/indexed_coloring_progress_bar.h"

namespace Tessary {

void CreateArea::Describe(Engine::Fields<CreateArea>& fields) {
  fields.Field("CreateHeaderPanel", &CreateArea::CreateHeaderPanel)
      .Field("IndexedColoringCreatePanel", &CreateArea::IndexedColoringCreatePanel)
      .Field("IndexedColoringProgressBar", &CreateArea::IndexedColoringProgressBar)
      .Field("ColorPalette", &CreateArea::ColorPalette);
}

void CreateArea::Awake() {
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  if (Tessary::IndexedColoringCreatePanel* panel = IndexedColoringCreatePanel.Get()) {
    panel->GetObject().SetActive(false);
    panel->BindFields();
  }
}

}  // namespace Tessary
