/*
 * Turns the rock catalogue into the collection menu's working state and answers look-ups on it.
 * `Initialize` orders the collections, gives the rocks their locks and painted icons, hands the
 * list to the menu and then fills the two maps that the look-ups by id and by rock read. After
 * that the class reacts to events: a showing menu gets its music and category bar, and a finished
 * painting may open a rock of the selected collection. That selection is static, so it does not
 * belong to one manager object, and it may be empty.
 */
#include "game/collections/rock_collection_manager.h"

#include "data/library/plonket_library.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "data/settings/game_settings.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "foundation/logging/component_logging.h"
#include "game/audio/music_manager.h"
#include "game/plonket_create.h"
#include "services/app/tessary_analytics.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/rock_location.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

void RockCollectionManager::Describe(Engine::Fields<RockCollectionManager>& fields) {
  fields.Field("_main", &RockCollectionManager::_main)
      .Field("StartFocus", &RockCollectionManager::StartFocus)
      .Field("CollectionOrder", &RockCollectionManager::CollectionOrder)
      .Field("FocusAnimation", &RockCollectionManager::FocusAnimation)
      .Field("RockSelected", &RockCollectionManager::RockSelected)
      .Field("Initialized", &RockCollectionManager::Initialized);
}

RockCollectionMenu& RockCollectionManager::Menu() {
  TessaryUI* ui = TessaryUI::Instance();
  if (!ui) throw Engine::NullError("RockCollectionManager: the main interface is missing");
  return ui->RockCollectionMenu.Required();
}

void RockCollectionManager::Initialize() {
  Kelvorin::Extended::Common::Extensions::LogInitializing(*this);
  if (!_main) throw Engine::NullError("RockCollectionManager: no rock catalogue is set");
  // The steps build on each other: `InitializeCollections` works on the ordered list, and the menu
  // receives that list with locks and icons already set.
  collections_ = CollectionOrder.Initialize(*_main);
  InitializeCollections();

  RockCollectionMenu& menu = Menu();
  menu.Initialize(collections_);
  menu.RockSelected.AddListener(this, &RockCollectionManager::HandleRockSelected);
  menu.Showing.AddListener(this, &RockCollectionManager::HandleMenuShowing);
  if (PlonketCreate* create = PlonketCreate::Instance())
    create->PaintingCompleteFinished.AddListener(*this,
                                                 [this](PlonketCreate::PaintingType) { HandlePaintingCompleted(); });

  // The maps and the flag come before the event, so a listener of `Initialized` can already look
  // rocks up.
  BuildMaps();
  isInitialized_ = true;
  Initialized.Invoke();
}

void RockCollectionManager::InitializeCollections() {
  // One index serves every collection. With 5 and a collection of six rocks, the rock at index 5
  // is locked and those at 0 to 4 are open; a collection of four has no index 5, so this loop
  // locks none of its rocks.
  const int lockedIndex = GameSettings::GetLockedRockLocation();
  const PlonketLibrary* library = PlonketLibrary::Instance();
  for (const auto& collection : collections_) {
    if (!collection) continue;
    const auto& rocks = collection->Rocks();
    for (int i = 0; i < static_cast<int>(rocks.size()); ++i) {
      RockData* rock = rocks[static_cast<std::size_t>(i)].get();
      if (!rock) continue;
      SaveRockLocation::Perform(*collection, *rock, i);
      rock->SetLock(i == lockedIndex ? RockLockState::Locked : RockLockState::Unlocked);
      // Without a library, or for a rock with no stored painting, no painted icon is set.
      if (const auto painting = library ? library->GetLastDataByName(rock->PrefabId()) : nullptr)
        rock->SetPaintedIcon(painting->Icon());
    }
    // A rock that met the rule before stays open: locks are derived again from stored data at every start.
    collection->TryUnlockLastLocation();
  }
}

void RockCollectionManager::BuildMaps() {
  // Emptied first, so that a repeated build does not take its own earlier entries for duplicates.
  rockByPrefabIds_.clear();
  collectionByRocks_.clear();
  for (const auto& collection : collections_) {
    if (!collection) continue;
    for (const auto& rock : collection->Rocks()) {
      if (!rock) continue;
      // `emplace` keeps the first entry and reports false for a known id. One rock listed in two
      // collections therefore throws as well, which leaves each mapped rock with exactly one
      // collection.
      if (!rockByPrefabIds_.emplace(rock->PrefabId(), rock).second)
        throw Engine::ArgumentError("Duplicate rock PrefabId: " + rock->PrefabId());
      collectionByRocks_.emplace(rock.get(), collection);
    }
  }
}

void RockCollectionManager::OnDestroy() {
  TessaryUI* ui = TessaryUI::Instance();
  // Goes through `Get` and null checks instead of `Menu()`, which would throw if the interface is
  // already gone during teardown.
  if (RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr) {
    menu->RockSelected.RemoveListener(this, &RockCollectionManager::HandleRockSelected);
    menu->Showing.RemoveListener(this, &RockCollectionManager::HandleMenuShowing);
  }
  // The listener was added as a lambda under this object as its owner, so it is removed by owner
  // and not by method.
  if (PlonketCreate* create = PlonketCreate::Instance()) create->PaintingCompleteFinished.RemoveListener(*this);
}

const RockSelection& RockCollectionManager::GetCurrentSelection() {
  if (!currentSelection_) throw Engine::NullError("failed to find current selection");
  // The reference points into the shared static selection: a later choice changes what it shows,
  // so take a copy to keep a choice across a wait.
  return *currentSelection_;
}

std::shared_ptr<RockData> RockCollectionManager::CurrentRock() const {
  return currentSelection_ ? currentSelection_->Rock : nullptr;
}

std::shared_ptr<ThemedBackground> RockCollectionManager::CurrentBackground() const {
  return currentSelection_ ? currentSelection_->Background() : nullptr;
}

std::shared_ptr<RockData> RockCollectionManager::GetRockFromPrefabId(const std::string& prefabId) const {
  const auto found = rockByPrefabIds_.find(prefabId);
  if (found == rockByPrefabIds_.end())
    throw Engine::ArgumentError("GetCollectionRockFromPrefabId - Missing prefabId: " + prefabId);
  return found->second;
}

std::shared_ptr<ThemedRockCollection> RockCollectionManager::GetCollectionFromRock(
    const std::shared_ptr<RockData>& rock) const {
  // The key is the object's address, so another `RockData` with the same id is not found. A null
  // rock is never stored and ends in the same error, named "null".
  const auto found = collectionByRocks_.find(rock.get());
  if (found == collectionByRocks_.end())
    throw Engine::ArgumentError("The given key '" + (rock ? rock->PrefabId() : std::string("null")) +
                                "' was not present in the dictionary.");
  return found->second;
}

std::shared_ptr<ThemedRockCollection> RockCollectionManager::FindSourceCollection(const RockData& rock) const {
  if (!_main) return nullptr;
  // Reads the catalogue and compares ids, so it works before `Initialize` and also for a rock
  // object that is not the catalogue's own.
  for (const auto& collection : *_main) {
    if (!collection) continue;
    for (const auto& candidate : collection->Rocks())
      if (candidate && candidate->PrefabId() == rock.PrefabId()) return collection;
  }
  return nullptr;
}

void RockCollectionManager::HandleMenuShowing() {
  if (MusicManager* music = MusicManager::Instance()) music->PlayMenuTrack(_main ? _main->MenuMusicTrack : nullptr);
  // The setting is read again at each showing; its default of 0 hides the bar, and 1 or more shows
  // it.
  if (Engine::Object* categories = Menu().Header.Categories.Get())
    categories->SetActive(Kelvorin::SDK::RemoteConfigHelper::GetInt("MenuCategoriesMode", 0) > 0);
}

void RockCollectionManager::HandlePaintingCompleted() {
  if (!currentSelection_ || !currentSelection_->Collection) return;
  // The event goes out only when this attempt yields a rock. The same attempt in
  // `InitializeCollections` drops its result, so a rock reopened at start is not reported.
  if (const auto unlocked = currentSelection_->Collection->TryUnlockLastLocation())
    TessaryAnalytics::SendRockUnlocked(unlocked->PrefabId());
}

}  // namespace Tessary
