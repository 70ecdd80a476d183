/*
 * Picks the rocks suggested after a painting and takes the player to a chosen one. Suggestions are
 * drawn from candidate lists that shrink with each draw. The selection routine hides the play
 * screen, waits for an interstitial if one shows, raises the menu's `RockSelected` and then
 * watches the mode popup for a cancel.
 */
#include "ads/ad_manager.h"
#include "data/rocks/rock_data.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "foundation/dispatch/game_coroutine.h"
#include "game/collections/rock_collection_manager.h"
#include "game/collections/rock_selection.h"
#include "game/tessary_manager.h"
#include "painting/rock/mesh_animator.h"
#include "platform/random.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/menu/select_mode_popup.h"
#include "ui/play/generate_available_play_area_rocks.h"
#include "ui/play/play_area.h"
#include "ui/play/play_menu_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

/// Takes one entry at a uniformly drawn index out of `list`.
PlayAreaRockButtonInitData Draw(std::vector<PlayAreaRockButtonInitData>& list) {
  // The list must not be empty, since the index is used unchecked; the calling loops test this
  // first. Erasing the entry is what prevents repeats.
  const int index = Engine::Time::Random().Range(0, static_cast<int>(list.size()));
  PlayAreaRockButtonInitData entry = list[static_cast<std::size_t>(index)];
  list.erase(list.begin() + index);
  return entry;
}

}  // namespace

// Only the first rock of `UnlockedInFrame` is used, and the other collections fill what is left of
// three. With one unlocked rock and five from the same collection the result is 1 + 2 + 0; with
// none unlocked and one from the same collection it is 0 + 1 + 2. Short lists give fewer than
// three.
std::vector<PlayAreaRockButtonInitData> PlayMenuPanel::GenerateRockButtonData() {
  constexpr std::size_t kMost = 3;
  SuggestionRockCollection candidates = GenerateAvailablePlayAreaRocks::Perform();
  std::vector<PlayAreaRockButtonInitData> chosen;
  if (!candidates.UnlockedInFrame.empty()) chosen.push_back(candidates.UnlockedInFrame.front());
  for (int k = 0; k < 2 && !candidates.FromSameCollection.empty(); ++k)
    chosen.push_back(Draw(candidates.FromSameCollection));
  while (chosen.size() < kMost && !candidates.FromOtherCollections.empty())
    chosen.push_back(Draw(candidates.FromOtherCollections));
  return chosen;
}

void PlayMenuPanel::StartSelectionAfterAd(std::shared_ptr<RockData> rock) {
  Kelvorin::Extended::Common::Components::GameCoroutine::Perform(RunSelectionAfterAd(std::move(rock)));
}

Engine::Routine PlayMenuPanel::RunSelectionAfterAd(std::shared_ptr<RockData> rock) {
  TessaryUI* ui = TessaryUI::Instance();
  RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr;
  CollectionRockButton* button = menu && rock ? menu->FindButton(*rock) : nullptr;
  // Leaving before anything is hidden keeps the screen intact when `rock` is null or has no
  // button. Past this point `ui` and `menu` are known to be non-null.
  if (!button) co_return;
  const RockSelection selection(*button);

  if (MeshAnimator* animator = TessaryManager::CurrentAnimator()) animator->ToggleVisible(false);
  if (PlayArea* play = ui->Play.Get())
    if (PlayMenuPanel* panel = play->PlayMenuPanel.Get()) panel->GetObject().SetActive(false);
  PlonketUI::BusyPanelShow(true);

  // The three callbacks set one shared flag, so whichever of them fires ends the wait. When
  // `ShowIfAvailable` answers false, the routine goes on without waiting.
  auto adDone = std::make_shared<bool>(false);
  const auto done = [adDone] { *adDone = true; };
  AdManager* ads = AdManager::Instance();
  if (ads && ads->ShowIfAvailable(AdFlow::TryingSuggested, done, done, done))
    co_await Engine::WaitUntil{[adDone] { return *adDone; }};

  PlonketUI::BusyPanelHide();
  menu->RockSelected.Invoke(selection);
  if (ui->Play)
    if (PlayMenuPanel* panel = ui->Play->PlayMenuPanel.Get()) panel->NextRockRequested.Invoke(rock);

  // A new rock may first ask for its mode. Cancelling that leaves no painting and no play menu: show the menu.
  const Engine::Handle<Engine::Object> popup = ui->SelectModePopup;
  if (!popup || !popup->ActiveSelf()) co_return;
  co_await Engine::WaitWhile{[popup] { return popup && popup->ActiveSelf(); }};
  // A popup that is gone or lacks its component counts as cancelled, so the main menu is still
  // shown.
  const SelectModePopup* answer = popup ? popup->GetComponent<SelectModePopup>() : nullptr;
  if (answer && answer->SelectedMode() != SelectedMode::Cancelled) co_return;
  if (TessaryManager* manager = TessaryManager::Instance()) manager->ShowMainMenu(false);
}

}  // namespace Tessary
