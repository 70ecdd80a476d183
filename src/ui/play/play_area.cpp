/*
 * Switches the play controls on and off and tells listeners when they appear. Awake binds the
 * fields and hides everything; ShowControlsPanel then decides whether share and repaint are
 * offered, makes sure the menu is bound, activates it and passes that decision to the panel for
 * the requested mode.
 */
#include "ui/play/play_area.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/locate_field_objects.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/play/play_menu_panel.h"

namespace Tessary {

void PlayArea::Describe(Engine::Fields<PlayArea>& fields) {
  fields.Field("PlayHeaderPanel", &PlayArea::PlayHeaderPanel)
      .Field("PlayMenuPanel", &PlayArea::PlayMenuPanel)
      .Field("PlayMenuActivated", &PlayArea::PlayMenuActivated)
      .Operation("HideControlsPanel", &PlayArea::HideControlsPanel);
}

void PlayArea::Awake() {
  Platform::Log::Info("PlayArea: WakingUp");
  // Binding comes first, because the hiding below goes through the fields it fills.
  Kelvorin::Extended::Common::Utilities::LocateFieldObjects::Perform(*this);
  HideControlsPanel();
  if (Engine::RectTransform* header = PlayHeaderPanel.Get()) header->GetObject().SetActive(false);
}

void PlayArea::Initialize() {
  if (Tessary::PlayMenuPanel* menu = PlayMenuPanel.Get()) menu->Initialize();
}

void PlayArea::ShowControlsPanel(PlayMenuMode mode) {
  using Tessary::Components::Managers::AppManagerAnalytics;
  bool showShareAndRepaint = true;
  // With a "CreateDone" count of 1 and "ForceOnboarding" true or unset, a continue panel gets
  // false; with a count of 2, or for the share panel, the flag stays true and the remote value is
  // not read.
  if (mode == PlayMenuMode::ContinuePanel && AppManagerAnalytics::GetEventCount("CreateDone") <= 1)
    showShareAndRepaint = !Kelvorin::SDK::RemoteConfigHelper::GetBool("ForceOnboarding", true);
  if (Tessary::PlayMenuPanel* menu = PlayMenuPanel.Get()) {
    // The launch binds the menu; a menu shown before that binds itself, so that no button is dead.
    if (!menu->IsInitialized()) menu->Initialize();
    menu->GetObject().SetActive(true);
    if (mode == PlayMenuMode::ContinuePanel)
      menu->ActivateContinuePanel(showShareAndRepaint);
    else
      menu->ActivateSharePanel(showShareAndRepaint);
  }
  // Raised after the panel has its layout, and also when there is no menu.
  PlayMenuActivated.Invoke(mode);
}

void PlayArea::HideControlsPanel() {
  if (Tessary::PlayMenuPanel* menu = PlayMenuPanel.Get()) menu->GetObject().SetActive(false);
}

}  // namespace Tessary
