/*
 * Binds the painting screen's parts and sets which of them are visible at the start. Awake hides
 * the number panel, its progress bar and the palette; Initialize then decides the bar's visibility
 * from the settings, so it has to run after Awake or its choice is overwritten.
 */
#include "ui/create/create_area.h"

#include "data/settings/game_settings.h"
#include "engine/scene/object.h"
#include "foundation/binding/locate_field_objects.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/create/indexed_coloring_progress_bar.h"

namespace Tessary {

using Kelvorin::Extended::Common::Utilities::LocateFieldObjects;

void CreateArea::Describe(Engine::Fields<CreateArea>& fields) {
  fields.Field("CreateHeaderPanel", &CreateArea::CreateHeaderPanel)
      .Field("IndexedColoringCreatePanel", &CreateArea::IndexedColoringCreatePanel)
      .Field("IndexedColoringProgressBar", &CreateArea::IndexedColoringProgressBar)
      .Field("ColorPalette", &CreateArea::ColorPalette);
}

void CreateArea::Awake() {
  // Must come first: the handles read below are filled by this call.
  LocateFieldObjects::Perform(*this);
  if (Tessary::IndexedColoringCreatePanel* panel = IndexedColoringCreatePanel.Get()) {
    panel->GetObject().SetActive(false);
    // The panel's and the bar's own fields are bound here as well, right after their objects are
    // switched off.
    panel->BindFields();
  }
  if (Tessary::IndexedColoringProgressBar* bar = IndexedColoringProgressBar.Get()) {
    bar->GetObject().SetActive(false);
    LocateFieldObjects::Perform(*bar);
  }
  if (Tessary::ColorPalette* palette = ColorPalette.Get()) palette->SetIsActive(false);
}

void CreateArea::Initialize() {
  Tessary::IndexedColoringProgressBar* bar = IndexedColoringProgressBar.Get();
  if (!bar) return;
  // Without loaded settings the remote value decides alone.
  const GameSettings* settings = GameSettings::Current();
  bar->GetObject().SetActive(settings ? settings->CreateAreaUI.CheckIndexedColoringProgressBarEnabled()
                                      : CreateAreaUIData::GetRemoteProgressBarType());
}

}  // namespace Tessary
