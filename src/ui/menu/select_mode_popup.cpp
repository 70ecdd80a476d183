/*
 * Stores the player's answer and hides the popup before setting the flag, so whoever sees
 * `IsModeSelected` turn true can already read the answer.
 */
#include "ui/menu/select_mode_popup.h"

#include "engine/scene/object.h"

namespace Tessary {

void SelectModePopup::Describe(Engine::Fields<SelectModePopup>& fields) {
  fields.Operation("ModeSelected", &SelectModePopup::ModeSelected);
}

void SelectModePopup::ModeSelected(Tessary::SelectedMode mode) {
  selectedMode = mode;
  GetObject().SetActive(false);
  isModeSelected = true;
}

}  // namespace Tessary
