/*
 * Brings the game from app start to the main menu, or leaves it in a painting that is already open
 * or recovered, and later carries the player from play back to the menu. The launch routine
 * settles game and sound mode first, then sets up the UI, the collections and the manager of the
 * chosen mode, and after that decides which screen to show. A plain launch and the return from
 * play both go through ShowMainMenu, which also drops any temporary free paint mode. The
 * preferences hold the lasting game mode, while gameMode_ holds the one in force.
 */
#include "ads/ad_manager.h"
#include "data/data_hooks.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "engine/scene/scene_loader.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/collections/rock_collection_manager.h"
#include "game/notifications/notif_helper.h"
#include "game/onboarding/on_boarding_manager.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/hints/hint_system_manager.h"
#include "painting/modes/free_paint_manager.h"
#include "painting/modes/open_repaint.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "services/app/app_manager_analytics.h"
#include "services/device/device_stand_in.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/gift/gift_create_panel.h"
#include "ui/gift/gift_receive_panel.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/play/play_area.h"
#include "ui/play/play_menu_panel.h"
#include "ui/rating/rate_popup.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

namespace {

RockCollectionMenu* Menu() {
  TessaryUI* ui = TessaryUI::Instance();
  return ui ? ui->RockCollectionMenu.Get() : nullptr;
}

PlayArea* Play() {
  TessaryUI* ui = TessaryUI::Instance();
  return ui ? ui->Play.Get() : nullptr;
}

PlayMenuPanel* PlayMenu() {
  PlayArea* play = Play();
  return play ? play->PlayMenuPanel.Get() : nullptr;
}

}  // namespace

// LaunchFlow waits across frames, so it is started as a routine and this call returns before the
// launch is done.
void TessaryManager::HandleAppReady() { StartRoutine(LaunchFlow()); }

Engine::Routine TessaryManager::LaunchFlow() {
  SetDefaultGameMode();
  DetermineSoundMode();
  TryShowingDebugMenu();

  if (TessaryUI* ui = TessaryUI::Instance()) ui->Initialize();
  if (RockCollectionManager* collections = RockCollectionManager::Instance()) collections->Initialize();
  SetAndInitGameMode(gameMode_);
  if (PlayMenuPanel* playMenu = PlayMenu())
    playMenu->RepaintRequested.AddListener(*this, [] { OpenRepaint::Perform(); });
  if (OnBoardingManager* onboarding = OnBoardingManager::Instance()) onboarding->Initialize();

  // Any state but Off means a screen is already open, and the launch must not put the menu over
  // it. The && chain keeps TryRecover from running in that case, or when the Autosave flag is off.
  const bool alreadyOpen = state_ != GameState::Off;
  const bool recovered = !alreadyOpen && RemoteConfigHelper::GetBool("Autosave", false) && PlonketCreate::Instance() &&
                         PlonketCreate::Instance()->TryRecover();
  if (!alreadyOpen && !recovered) {
    // Taps are held off until the scroll at the end of the routine is done. The matching
    // EnableInteraction is reached on this road alone.
    if (RockCollectionMenu* menu = Menu()) menu->DisableInteraction();
    ShowMainMenu(false);
  }

  // The create header looks at the hint system whatever road the launch takes, so it is always set up.
  if (HintSystemManager* hints = HintSystemManager::Instance()) {
    // When Initialize hands back a routine the launch waits for it to finish; otherwise it lets a
    // single frame pass.
    if (std::optional<Engine::RoutineHandle> gift = hints->Initialize())
      co_await *gift;
    else
      co_await Engine::WaitForNextFrame{};
  }
  // On these roads the launch has not locked the menu, so there is nothing to scroll or unlock.
  if (alreadyOpen || recovered) co_return;

  if (RockCollectionManager* collections = RockCollectionManager::Instance())
    co_await collections->ScrollToFirstUnpainted();
  if (RockCollectionMenu* menu = Menu()) menu->EnableInteraction();
}

void TessaryManager::SetDefaultGameMode() {
  // The remote value is copied into the preferences once, when no mode is stored yet. From then on
  // the stored value wins, even if the remote one changes.
  if (!KelvorinPrefs::Contains("GameMode"))
    KelvorinPrefs::Set<int>("GameMode", RemoteConfigHelper::GetInt("GameMode", 1));
  // A stored number other than PaintByNumbers falls back to FreePaint, so an unknown value still
  // ends in a usable mode.
  gameMode_ = KelvorinPrefs::Get<int>("GameMode") == static_cast<int>(Tessary::GameMode::PaintByNumbers)
                  ? Tessary::GameMode::PaintByNumbers
                  : Tessary::GameMode::FreePaint;
  // Set before the events go out, so a listener that checks the flag finds it true. ShowMainMenu
  // comes through here again by way of RevertTempFreePaint, so listeners must bear repeated
  // events.
  IsGameModeDetermined = true;
  GameModeDetermined.Invoke(GameModeDetermination(gameMode_));
  DataHooks::GameModeDetermined().Invoke(GameModeDetermination(gameMode_));
}

// Changes the mode in force without writing the preference or raising GameModeDetermined. That is
// why temporary free paint can be undone by reading the preference again.
void TessaryManager::SetAndInitGameMode(Tessary::GameMode mode) {
  gameMode_ = mode;
  if (mode == Tessary::GameMode::PaintByNumbers) {
    if (PaintByNumbersManager* manager = PaintByNumbersManager::Instance()) manager->Initialize();
  } else if (FreePaintManager* manager = FreePaintManager::Instance()) {
    manager->Initialize();
  }
}

void TessaryManager::DetermineSoundMode() {
  const int remote = RemoteConfigHelper::GetInt("SoundMode", 0);
  // 1 gives MusicOnly, 2 gives MusicAndAmbient, and other numbers, such as 0 or 7, give None.
  soundMode_ = remote == 1   ? Tessary::SoundMode::MusicOnly
               : remote == 2 ? Tessary::SoundMode::MusicAndAmbient
                             : Tessary::SoundMode::None;
  IsSoundModeDetermined = true;
  SoundModeDetermined.Invoke(SoundModeDetermination(soundMode_));
}

void TessaryManager::TryShowingDebugMenu() {
  if (!DebugMenuPrefab) return;
  const std::string devices = RemoteConfigHelper::GetString("DebugDevices", "");
  // An empty list names no device; asking for the identifier would make one on a first run for nothing.
  const bool listed =
      !devices.empty() && devices.find(::Services::DeviceStandIn::Instance().UniqueIdentifier()) != std::string::npos;
  // The presence of the key is enough to show the menu; its value is not read.
  if (!listed && !KelvorinPrefs::Contains("ForceDebugMenuShow")) return;
  // The template rests inactive in the scene, so that nothing of it runs until a tester gets a copy.
  Engine::Object::Instantiate(*DebugMenuPrefab).SetActive(true);
}

void TessaryManager::SetTempFreePaint() {
  gameMode_ = Tessary::GameMode::FreePaint;
  if (PlayMenuPanel* playMenu = PlayMenu()) playMenu->SetEditButtonActive(true);
  IsTempFreePaint = true;
  SetAndInitGameMode(Tessary::GameMode::FreePaint);
}

void TessaryManager::RevertTempFreePaint() {
  if (PlayMenuPanel* playMenu = PlayMenu()) playMenu->SetEditButtonActive(false);
  IsTempFreePaint = false;
  // SetTempFreePaint left the stored mode alone, so reading it again brings back the player's own
  // mode.
  SetDefaultGameMode();
  SetAndInitGameMode(gameMode_);
}

void TessaryManager::ShowMainMenu(bool showRatingPanel) {
  // Hiding keeps currentData_ in place, which the icon step below still needs.
  HideRock();
  PlonketUI::ClosePopups();
  if (GiftCreatePanel* gift = PlonketUI::GiftCreatePanel.Get()) gift->SetIsActive(false);
  RevertTempFreePaint();

  // A received gift is someone else's painting: the player's own icon of that rock stays.
  const auto& selection = RockCollectionManager::CurrentSelection();
  if (selection && selection->Rock && currentData_ && !currentData_->isGift)
    if (const auto icon = currentData_->Icon()) selection->Rock->SetPaintedIcon(icon);

  if (PlonketCreate* session = PlonketCreate::Instance()) session->OnFinalize(false);
  if (RockCollectionMenu* menu = Menu()) menu->Show();
  if (HintSystemManager* hints = HintSystemManager::Instance()) hints->TryShowHintGift();
  if (showRatingPanel)
    if (RatePopup* rating = PlonketUI::RatePopup.Get()) rating->ShowIfNeeded();
  isMenuAfterCreation_ = plonketCreationCompleted_;
  Components::Managers::AppManagerAnalytics::AnalyticsEvent("ShowTabs");
  SetState(GameState::Tabs);
  if (PlayArea* play = Play()) play->HideControlsPanel();
}

void TessaryManager::ShowTabsFromPlay() {
  if (GiftReceivePanel* gift = PlonketUI::GiftReceivePanel.Get()) gift->SetIsActive(false);
  PlonketUI::BusyPanelShow(true);
  AdManager* ads = AdManager::Instance();
  // The ad may end after this manager is gone, so the callback holds a handle and checks it before
  // use.
  const Engine::Handle<TessaryManager> self(this);
  const bool shown = ads && ads->ShowIfAvailable(AdFlow::OpenGallery, [self] {
    if (self) self->ShowTabsAdHandler();
  });
  // With an ad up, its callback finishes the move to the menu, and calling the handler here as
  // well would open the menu too early. Without an ad the handler runs at once and the permission
  // requests follow.
  if (shown) return;
  ShowTabsAdHandler();
  NotifHelper::RequestAllPermissionsForStage(Services::RequestStage::GalleryAfterCreate);
}

// Shared end of both roads, with and without an ad: takes down the busy panel that
// ShowTabsFromPlay raised.
void TessaryManager::ShowTabsAdHandler() {
  PlonketUI::BusyPanelHide();
  ShowMainMenu(true);
}

}  // namespace Tessary
