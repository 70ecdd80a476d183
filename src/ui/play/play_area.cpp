#include "ui/play/play_area.h"

#include "engine/scene/object.h"

namespace Tessary {

void PlayArea::Describe(Engine::Fields<PlayArea>& fields) {
  fields.Field("PlayMenuPanel", &PlayArea::PlayMenuPanel)
      .Field("PlayMenuActivated", &PlayArea::PlayMenuActivated)
      .Operation("HideControlsPanel", &PlayArea::HideControlsPanel);
}

void PlayArea::HideControlsPanel() {
  if (Engine::Object* panel = PlayMenuPanel.Get()) panel->SetActive(false);
}

}  // namespace Tessary
