#include "ui/play/generate_available_play_area_rocks.h"

#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/ui/image.h"
#include "game/collections/rock_collection_manager.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

GenerateAvailablePlayAreaRocks GenerateAvailablePlayAreaRocks::Perform() {
  GenerateAvailablePlayAreaRocks lists;
  const TessaryUI* ui = TessaryUI::Instance();
  const RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr;
  if (!menu) return lists;
  const auto& selection = RockCollectionManager::CurrentSelection();
  const RockData* current = selection ? selection->Rock.get() : nullptr;
  const ThemedRockCollection* collection = selection ? selection->Collection.get() : nullptr;
  for (CollectionRockButton* button : menu->AllButtons()) {
    if (!button || !button->Rock || !button->Collection) continue;
    const RockData& rock = *button->Rock;
    if (&rock == current || rock.IsLocked() || rock.IsPainted()) continue;
    const bool stillShowsLock = button->IconLocked && button->IconLocked->GetObject().ActiveSelf();
    if (stillShowsLock) {
      lists.UnlockedInFrame.push_back(PlayAreaRockButtonInitData::ShowUnlocking(*button, *button->Collection));
    } else if (button->Collection.get() == collection) {
      lists.FromSameCollection.push_back(PlayAreaRockButtonInitData::Normal(*button, *button->Collection));
    } else if (button->Collection->IsVisibleInMenu) {
      lists.FromOtherCollections.push_back(PlayAreaRockButtonInitData::Normal(*button, *button->Collection));
    }
  }
  return lists;
}

}  // namespace Tessary
