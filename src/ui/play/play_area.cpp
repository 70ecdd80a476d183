#include "ui/play/play_area.h"

#include "engine/scene/object.h"

namespace Tessary {

void PlayArea::Describe(Engine::Fields<PlayArea>& fields) {
  fields.Field("PlayMenuPanel", &PlayArea::PlayMenuPanel)
      .Field("PlayMenuActivated", &PlayArea::PlayMenuActivated)
      .Operation("HideControlsPanel", &PlayArea::HideControlsPanel);
}

void PlayArea::ShowControlsPanel(PlayMenuMode mode) {
  if (Engine::Object* panel = PlayMenuPanel.Get()) panel->SetActive(true);
  PlayMenuActivated.Invoke(mode);
}

void PlayArea::HideControlsPanel() {
  if (Engine::Object* panel = PlayMenuPanel.Get()) panel->SetActive(false);
}

}  // namespace Tessary
