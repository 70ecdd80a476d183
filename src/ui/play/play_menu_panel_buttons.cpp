/*
 * Turns presses in the play menu into requests to the rest of the game. Edit and repaint leave as
 * events of the panel, sharing opens the share panel, and the two mode buttons switch the mode on
 * `TessaryManager` before the rock is chosen again. Continue returns to the menu at once or passes
 * through the locked rock's progress panel, whose callback lands in `OnContinue`. The handlers
 * lean on the shared current selection, except that repaint and mode switches open a gift through
 * its own rock.
 */
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/scene/object.h"
#include "foundation/dispatch/game_coroutine.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/audio/audio_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "game/collections/rock_selection.h"
#include "game/tessary_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "services/app/app_manager_analytics.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/play/locked_rock_progress_panel.h"
#include "ui/play/play_menu_panel.h"
#include "ui/share/share_image_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

using Tessary::Components::Managers::AppManagerAnalytics;

/// The menu's rock choice again with the current selection: its one listener is the mode manager of the mode in
/// force, which the switch just initialised.
void ReopenCurrentSelection() {
  RockCollectionManager* collections = RockCollectionManager::Instance();
  const auto& selection = RockCollectionManager::CurrentSelection();
  if (collections && selection) collections->RockSelected.Invoke(*selection);
}

/// A received gift on screen: not the player's painting, and its rock need not be the menu's selection.
std::shared_ptr<PlonketData> GiftOnScreen() {
  std::shared_ptr<PlonketData> data = TessaryManager::CurrentDataShared();
  return data && data->isGift ? data : nullptr;
}

/// Opens the gift's rock as a tap on it in the menu would, lock included: the player's own painting of it, or a
/// fresh one.
void OpenGiftRockAsTapped(const PlonketData& gift) {
  // Walks from prefab id to rock to menu button; a missing link anywhere ends in no action. The
  // selection is built from the button, so a rock without one in the menu cannot be opened this
  // way.
  const RockCollectionManager* collections = RockCollectionManager::Instance();
  TessaryUI* ui = TessaryUI::Instance();
  RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr;
  const std::shared_ptr<RockData> rock = collections ? collections->GetRockFromPrefabId(gift.proto) : nullptr;
  CollectionRockButton* button = menu && rock ? menu->FindButton(*rock) : nullptr;
  if (button) menu->RockSelected.Invoke(RockSelection(*button));
}

/// The mode switch reopens the menu's selection, or a gift's own rock.
void ReopenAfterModeSwitch() {
  if (const std::shared_ptr<PlonketData> gift = GiftOnScreen()) {
    OpenGiftRockAsTapped(*gift);
    return;
  }
  ReopenCurrentSelection();
}

}  // namespace

void PlayMenuPanel::PlayClick() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
}

// Without a selection or rock, "Proto" goes out as an empty string, so the event is still sent.
void PlayMenuPanel::SendWithRock(std::string_view name) {
  const auto& selection = RockCollectionManager::CurrentSelection();
  Services::AnalyticsData data;
  data.Add("Proto", selection && selection->Rock ? selection->Rock->PrefabId() : std::string());
  AppManagerAnalytics::AnalyticsEvent(name, std::move(data));
}

void PlayMenuPanel::ShareImage() {
  if (Tessary::ShareImagePanel* panel = PlonketUI::ShareImagePanel.Get()) panel->Show();
}

// `ContinueRequested` comes last, so its listeners run after the manager was told to show the
// tabs.
void PlayMenuPanel::ReturnToMenu() {
  PlayClick();
  if (TessaryManager* manager = TessaryManager::Instance()) manager->ShowTabsFromPlay();
  ContinueRequested.Invoke();
}

void PlayMenuPanel::HandleShareButtonPressed() {
  PlayClick();
  ShareImage();
}

void PlayMenuPanel::HandleEditButtonPressed() {
  PlayClick();
  EditRequested.Invoke();
}

void PlayMenuPanel::HandleRepaintButtonPressed() {
  PlayClick();
  // Nothing of the player's is started again: the gift's rock opens as from the menu.
  if (const std::shared_ptr<PlonketData> gift = GiftOnScreen()) {
    // Sent before the gift's rock opens, so "Proto" is read from the selection as it stood at the
    // press.
    SendWithRock("RepaintClicked");
    OpenGiftRockAsTapped(*gift);
    return;
  }
  if (Engine::Object* popup = RepaintPopup()) popup->SetActive(true);
  SendWithRock("RepaintClicked");
}

// The popup is hidden before `RepaintRequested`, so listeners start with the confirmation already
// closed.
void PlayMenuPanel::HandleRepaintedConfirmed() {
  PlayClick();
  if (Engine::Object* popup = RepaintPopup()) popup->SetActive(false);
  RepaintRequested.Invoke();
  SendWithRock("RepaintConfirmed");
}

void PlayMenuPanel::HandlePbnButtonPressed() {
  PlayClick();
  // The temporary free paint must end before the reopening. `RockSelected` reaches the manager of
  // the mode in force, so in the reverse order the rock would reopen in free paint.
  if (TessaryManager* manager = TessaryManager::Instance()) manager->RevertTempFreePaint();
  ReopenAfterModeSwitch();
  SendWithRock("PBNClicked");
}

void PlayMenuPanel::HandleFreePaintButtonPressed() {
  PlayClick();
  AppManagerAnalytics::AnalyticsEvent("FreePaintClick");
  SendWithRock("FreePaintClicked");
  StartFreePaint();
}

void PlayMenuPanel::StartFreePaint() {
  if (TessaryManager* manager = TessaryManager::Instance()) manager->SetTempFreePaint();
  ReopenAfterModeSwitch();
}

void PlayMenuPanel::HandleContinueButtonPressed() {
  using Kelvorin::SDK::RemoteConfigHelper;
  const auto& selection = RockCollectionManager::CurrentSelection();
  const std::shared_ptr<ThemedRockCollection> collection = selection ? selection->Collection : nullptr;
  const PaintByNumbersManager* pbn = PaintByNumbersManager::Instance();
  const ColoringMode coloring = pbn ? pbn->ColoringMode() : ColoringMode::New;
  // The detour needs all of these at once. A progress of exactly 1 still passes, while anything
  // above it goes straight to the menu. The null test on `collection` also protects the
  // `GetLockTarget` call below, which runs only when `detour` is true.
  const bool detour = RemoteConfigHelper::GetInt("PlayContinueMode", 0) != 0 &&
                      TessaryManager::GameMode() == GameMode::PaintByNumbers && collection &&
                      collection->GetUnlockingProgress() <= 1 && coloring != ColoringMode::Repaint &&
                      coloring != ColoringMode::RepaintContinue;
  const TessaryUI* ui = TessaryUI::Instance();
  LockedRockProgressPanel* progress = ui ? ui->LockedRockProgressPanel.Get() : nullptr;
  std::shared_ptr<RockData> target = detour ? collection->GetLockTarget() : nullptr;
  // A collection without a locked place has no progress to show: the continue goes on as usual.
  if (!detour || !progress || !target) {
    ReturnToMenu();
    return;
  }
  GetObject().SetActive(false);
  if (Engine::Object* rock = TessaryManager::CurrentRock().Get()) rock->SetActive(false);
  // The callback holds a handle instead of `this`, so a continue pressed after the menu was
  // destroyed finds null and does nothing.
  progress->Show(target, collection, [self = Engine::Handle<PlayMenuPanel>(this)] {
    if (PlayMenuPanel* menu = self.Get()) menu->OnContinue();
  });
}

// Modes below 2 lead to the menu. Mode 3 does so too while "TotalRocksCreated" is exactly 1: with
// a count of 1 it returns to the menu, with 2 it searches as mode 2 does. The search takes the
// first match in the collection's order, and finding none falls through to the menu.
void PlayMenuPanel::OnContinue() {
  const int mode = Kelvorin::SDK::RemoteConfigHelper::GetInt("PlayContinueMode", 0);
  const int created = Kelvorin::SDK::KelvorinPrefs::Get<int>("TotalRocksCreated", 0);
  if (mode >= 2 && !(mode == 3 && created == 1)) {
    const auto& selection = RockCollectionManager::CurrentSelection();
    if (selection && selection->Collection)
      for (const std::shared_ptr<RockData>& rock : selection->Collection->Rocks())
        if (rock && !rock->IsLocked() && !rock->IsPainted()) {
          StartSelectionAfterAd(rock);
          return;
        }
  }
  ReturnToMenu();
}

}  // namespace Tessary
