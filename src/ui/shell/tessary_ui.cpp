#include "ui/shell/tessary_ui.h"

#include "data/rocks/rock_data.h"
#include "data/settings/game_settings.h"
#include "engine/scene/object.h"
#include "game/collections/rock_selection.h"
#include "ui/create/create_area.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/rock_collection_panel.h"
#include "ui/notifications/notification_panel.h"
#include "ui/play/play_area.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {

void TessaryUI::Describe(Engine::Fields<TessaryUI>& fields) {
  fields.Field("RockCollectionMenu", &TessaryUI::RockCollectionMenu)
      .Field("Create", &TessaryUI::Create)
      .Field("Play", &TessaryUI::Play)
      .Field("SelectModePopup", &TessaryUI::SelectModePopup);
}

bool TessaryUI::ShowUnlockingRequirements(const RockSelection& selection) const {
  if (!selection.Rock || !selection.Rock->IsLocked()) return false;
  const GameSettings* settings = GameSettings::Current();
  NotificationPanel::ShowNotification(
      MainMenuUIData::LockedRockNotification, false,
      settings ? UiSprites::Load(settings->MainMenu.LockedIconNotification) : std::nullopt, 1);
  return true;
}

RockCollectionPanel* TessaryUI::FindCollectionPanel(const ThemedRockCollection& collection) const {
  if (const Tessary::RockCollectionMenu* menu = RockCollectionMenu.Get())
    for (RockCollectionPanel* panel : menu->Panels())
      if (panel->Collection.get() == &collection) return panel;
  return nullptr;
}

}  // namespace Tessary
