/*
 * Sorts the collection menu's rock buttons into three suggestion lists in a single pass. IsDone
 * drops finished rocks first; after that the lock icon the button displays decides the list, and
 * the rock's own lock state is asked only when that icon is showing. Each entry keeps its source
 * button, through which the rock is found later.
 */
#include "ui/play/generate_available_play_area_rocks.h"

#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/collections/rock_collection_manager.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

bool IsDone(const RockData& rock) {
  const PlonketLibrary* library = PlonketLibrary::Instance();
  // A missing library or painting counts as not done, so a rock without a stored painting stays a
  // candidate.
  const auto painting = library ? library->GetDataByName(rock.PrefabId()) : nullptr;
  return painting && RockCreateState::CheckCreateDone(*painting);
}

}  // namespace

SuggestionRockCollection GenerateAvailablePlayAreaRocks::Perform() {
  SuggestionRockCollection::Entries unlockedInFrame, fromSameCollection, fromOtherCollections;
  const TessaryUI* ui = TessaryUI::Instance();
  const RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr;
  if (!menu) return {};
  const auto& selection = RockCollectionManager::CurrentSelection();
  // Null without a selection; buttons without a collection are skipped below, so every rock that
  // shows no lock then goes to fromOtherCollections.
  const ThemedRockCollection* current = selection ? selection->Collection.get() : nullptr;
  for (CollectionRockButton* button : menu->AllButtons()) {
    if (!button || !button->Rock || !button->Collection) continue;
    const RockData& rock = *button->Rock;
    if (IsDone(rock)) continue;
    // A button that has no lock icon at all counts as showing no lock.
    const bool showsLock = button->IconLocked && button->IconLocked->GetObject().ActiveSelf();
    if (!showsLock) {
      (button->Collection.get() == current ? fromSameCollection : fromOtherCollections)
          .push_back(PlayAreaRockButtonInitData::Normal(*button, *button->Collection));
    } else if (!rock.IsLocked()) {
      unlockedInFrame.push_back(PlayAreaRockButtonInitData::ShowUnlocking(*button, *button->Collection));
    }
  }
  return {std::move(unlockedInFrame), std::move(fromSameCollection), std::move(fromOtherCollections)};
}

}  // namespace Tessary
