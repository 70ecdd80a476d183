/*
 * Carries a rock choice from the menu click to `RockSelected`. `HandleRockSelected` ends early
 * when unlocking requirements are shown; otherwise the mode comes from the stored painting, the
 * popup or the default. Those routes meet in `ContinueWithMode`, which sets the mode, stores the
 * rock's name, starts the music and raises the event; a cancelled popup ends before that.
 */
#include "data/library/plonket_library.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/audio/audio_manager.h"
#include "game/audio/music_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "game/onboarding/on_boarding_manager.h"
#include "game/tessary_manager.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/menu/menu_focus.h"
#include "ui/menu/select_mode_popup.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

TessaryUI& Interface() {
  if (TessaryUI* ui = TessaryUI::Instance()) return *ui;
  throw Engine::NullError("RockCollectionManager: the main interface is missing");
}

TessaryManager& Game() {
  if (TessaryManager* game = TessaryManager::Instance()) return *game;
  throw Engine::NullError("RockCollectionManager: the game state controller is missing");
}

}  // namespace

void RockCollectionManager::HandleRockSelected(RockSelection selection) {
  // Stored before the lock check, so a rock that only shows its requirements still becomes the
  // current selection.
  currentSelection_ = selection;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
  if (Interface().ShowUnlockingRequirements(selection)) return;

  const PlonketLibrary* library = PlonketLibrary::Instance();
  // A rock with a stored painting reopens in that painting's mode, so neither the popup nor the
  // default mode is consulted.
  if (const auto last = library ? library->GetLastDataByName(selection.Name()) : nullptr) {
    ContinueWithMode(selection, last->isPBN ? GameMode::PaintByNumbers : GameMode::FreePaint);
    return;
  }
  // A new rock asks for its mode once onboarding is done, when the popup is switched on and there is a popup to ask
  // with.
  const Engine::Object* popup = Interface().SelectModePopup.Get();
  if (popup && OnBoardingManager::IsOnboardingDone() &&
      Kelvorin::SDK::RemoteConfigHelper::GetBool("ModeSelectionActive", false)) {
    StartRoutine(SelectModePopupCR(std::move(selection)));
    return;
  }
  // The default has to be set first, because the next line reads the mode back from the manager.
  Game().SetDefaultGameMode();
  ContinueWithMode(selection, TessaryManager::GameMode());
}

void RockCollectionManager::ContinueWithMode(const RockSelection& selection, GameMode mode) {
  // Comes before the event at the end, so listeners are called with the new mode already set.
  Game().SetAndInitGameMode(mode);
  Kelvorin::SDK::KelvorinPrefs::Set(LastSelectedRockKey, selection.Name());
  if (MusicManager* music = MusicManager::Instance()) {
    // The current selection takes precedence for music and event; the parameter steps in only when
    // the static selection has been cleared.
    const RockSelection& chosen = currentSelection_ ? *currentSelection_ : selection;
    if (chosen.Collection) music->PlayCollectionTrack(chosen.Collection->MusicTrack, chosen.Collection->MusicVolume);
  }
  RockSelected.Invoke(currentSelection_ ? *currentSelection_ : selection);
}

// The selection is taken by value because the routine outlives the call that starts it; a
// reference would dangle across the waits.
Engine::Routine RockCollectionManager::SelectModePopupCR(RockSelection selection) {
  // No mode manager listens while the popup is open.
  RockSelected.RemoveAllListeners();
  const Engine::Handle<Engine::Object> popupObject = Interface().SelectModePopup;
  popupObject->SetActive(true);
  const Engine::Handle<SelectModePopup> popup(popupObject->GetComponent<SelectModePopup>());
  co_await Engine::WaitForNextFrame{};
  // A popup destroyed without an answer must end the wait too, or the routine would never finish.
  co_await Engine::WaitUntil{[popup] { return !popup || popup->IsModeSelected(); }};
  if (!popup || popup->SelectedMode() == SelectedMode::Cancelled) co_return;
  ContinueWithMode(
      selection, popup->SelectedMode() == SelectedMode::PaintByNumber ? GameMode::PaintByNumbers : GameMode::FreePaint);
}

}  // namespace Tessary
