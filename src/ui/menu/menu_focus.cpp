/*
 * Picks the rock button the menu should bring into view. `GenerateButtonsForMenuFocus` filters the
 * menu's buttons through `CheckIsValidForMenuFocus`, and `SelectFromLastCollection` then chooses,
 * either near the last selected rock or from that list. The two share the stored
 * `LastSelectedRockKey`, whose absence marks a player who has not chosen yet. `PopAndSaveAsLast`
 * writes the key, so taking a button from the list also changes what the next selection starts
 * from.
 */
#include "ui/menu/menu_focus.h"

#include <string>

#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/time/time.h"
#include "foundation/collections/collection_extensions.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "platform/random.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/rock_collection_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

using Kelvorin::SDK::KelvorinPrefs;
namespace Items = Kelvorin::Extended::Common::Extensions::CollectionItemExtensions;

std::shared_ptr<PlonketData> PaintingOf(const RockData& rock) {
  const PlonketLibrary* library = PlonketLibrary::Instance();
  return library ? library->GetDataByName(rock.PrefabId()) : nullptr;
}

// Compares by identity, so `collection` must be the same object the panel was filled with.
const RockCollectionPanel* PanelOf(const RockCollectionMenu& menu, const ThemedRockCollection* collection) {
  for (const RockCollectionPanel* panel : menu.Panels())
    if (panel->Collection.get() == collection) return panel;
  return nullptr;
}

// The button must have a rock. Buttons that passed `CheckIsValidForMenuFocus` do.
CollectionRockButton* SaveAsLast(CollectionRockButton* button) {
  KelvorinPrefs::Set(LastSelectedRockKey, button->Rock->PrefabId());
  return button;
}

}  // namespace

bool CheckIsValidForMenuFocus::Perform(const CollectionRockButton& button) {
  if (!button.Rock || button.Rock->IsLocked()) return false;
  // A button without a collection is not ruled out by visibility.
  if (button.Collection && !button.Collection->IsVisibleInMenu) return false;
  const auto painting = PaintingOf(*button.Rock);
  // Valid in three cases: no painting yet, a painting not done, or one that is done but with areas
  // left unpainted.
  return !painting || !RockCreateState::CheckCreateDone(*painting) ||
         !RockCreateState::CheckCreateDoneFullyPainted(*painting);
}

std::vector<CollectionRockButton*> GenerateButtonsForMenuFocus::Perform() {
  const TessaryUI* ui = TessaryUI::Instance();
  const RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr;
  return menu ? Perform(*menu) : std::vector<CollectionRockButton*>{};
}

std::vector<CollectionRockButton*> GenerateButtonsForMenuFocus::Perform(const RockCollectionMenu& menu) {
  std::vector<CollectionRockButton*> valid;
  for (CollectionRockButton* button : menu.AllButtons())
    if (CheckIsValidForMenuFocus::Perform(*button)) valid.push_back(button);
  // The test below applies only while no rock is stored; afterwards the full list is returned,
  // even if it starts with the first button.
  if (KelvorinPrefs::Contains(LastSelectedRockKey)) return valid;
  // With buttons A, B and C, all valid, the result is empty. If A is locked, the result is B and
  // C.
  if (!valid.empty() && !menu.AllButtons().empty() && valid.front() == menu.AllButtons().front()) return {};
  return valid;
}

CollectionRockButton* PopAndSaveAsLast::PopFirst(std::vector<CollectionRockButton*>& list) {
  return SaveAsLast(Items::PopFirst(list));
}

CollectionRockButton* PopAndSaveAsLast::PopRandom(std::vector<CollectionRockButton*>& list) {
  return SaveAsLast(Items::PopRandom(list));
}

// `targets` must not be empty: without a menu, and on several paths of the other overload, a
// button is popped from it.
CollectionRockButton* SelectFromLastCollection::Perform(std::vector<CollectionRockButton*>& targets) {
  const TessaryUI* ui = TessaryUI::Instance();
  if (const RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr) return Perform(targets, *menu);
  return PopAndSaveAsLast::PopFirst(targets);
}

CollectionRockButton* SelectFromLastCollection::Perform(std::vector<CollectionRockButton*>& targets,
                                                        const RockCollectionMenu& menu) {
  if (!KelvorinPrefs::Contains(LastSelectedRockKey)) return PopAndSaveAsLast::PopFirst(targets);
  const std::string id = KelvorinPrefs::Get<std::string>(LastSelectedRockKey);
  CollectionRockButton* last = nullptr;
  // Takes the first match in menu order, should several buttons show the same rock.
  for (CollectionRockButton* button : menu.AllButtons())
    if (button->Rock && button->Rock->PrefabId() == id) {
      last = button;
      break;
    }
  if (!last) {
    Platform::Log::Warning("SelectFromLastCollection: failed to locate last selected button: id=" + id);
    return PopAndSaveAsLast::PopFirst(targets);
  }
  // A stored rock on which no painting was begun does not count as a place to return to; the first
  // target is taken instead.
  if (!PaintingOf(*last->Rock)) {
    Platform::Log::Warning("SelectFromLastCollection: failed to located last selected metadata: id=" + id);
    return PopAndSaveAsLast::PopFirst(targets);
  }
  // Nothing is stored because the key already names this rock.
  if (CheckIsValidForMenuFocus::Perform(*last)) return last;
  if (const RockCollectionPanel* panel = PanelOf(menu, last->Collection.get())) {
    // A separate list, so `targets` stays whole and the key keeps the old rock. If the last rock B
    // is fully painted, its neighbour A is open and C is locked, A is returned while B remains
    // stored.
    std::vector<CollectionRockButton*> open;
    for (CollectionRockButton* button : panel->ActiveButtons())
      if (CheckIsValidForMenuFocus::Perform(*button)) open.push_back(button);
    if (!open.empty()) return Items::PopRandom(open);
  }
  // Nothing is open in the last rock's collection, or it has no panel, so any target may be taken,
  // and this choice is stored.
  return PopAndSaveAsLast::PopRandom(targets);
}

}  // namespace Tessary
