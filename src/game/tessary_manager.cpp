/*
 * Holds the game's current state and applies what follows from a change of it: timing, analytics,
 * the ad banner and the StateChanged event. Awake and Start set the object up and subscribe it to
 * modal panel and application events, and Update advances the timers. SetState and the modal panel
 * listeners both lead to UpdateBanner, so the banner depends on the state and the open panels
 * together. A pause leads to ForceAutoSave, which writes a painting in progress that has unsaved
 * changes.
 */
#include "game/tessary_manager.h"

#include <regex>

#include "ads/ad_manager.h"
#include "data/library/plonket_library.h"
#include "data/migrations/version_migrations.h"
#include "data/paintings/plonket_data.h"
#include "data/settings/game_settings.h"
#include "data/settings/rendering_reflection_data.h"
#include "data/storage/persistent_data.h"
#include "engine/assets/assets.h"
#include "engine/time/time.h"
#include "foundation/app/app_run.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "game/onboarding/on_boarding_manager.h"
#include "game/plonket_create.h"
#include "painting/painter/mesh_painter.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/app/tessary_analytics.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/legacy/daily_reward_box.h"
#include "ui/notifications/notification_panel.h"
#include "ui/shell/modal_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {

using Kelvorin::SDK::AppRun;
using Kelvorin::SDK::KelvorinAnalytics;
using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

void TessaryManager::Describe(Engine::Fields<TessaryManager>& fields) {
  fields.Field("Settings", &TessaryManager::Settings)
      .Field("DebugMenuPrefab", &TessaryManager::DebugMenuPrefab)
      .Field("StateChanged", &TessaryManager::StateChanged)
      .Field("RockRebuilt", &TessaryManager::RockRebuilt)
      .Field("IconCaptured", &TessaryManager::IconCaptured)
      .Field("UserPaintedArea", &TessaryManager::UserPaintedArea)
      .Operation("ShowTabsFromPlay", &TessaryManager::ShowTabsFromPlay);
}

void TessaryManager::Awake() {
  SingletonComponent::Awake();
  // The state is Off already, so no report about a state left behind is sent, but the breadcrumb,
  // the banner rule and StateChanged still run.
  SetState(GameState::Off);
  previousReflectionsData = std::make_shared<RenderingReflectionData>("Tessary");
  if (Settings) GameSettings::SetCurrent(Settings);
  ModalPanel::OnEnableAction.AddListener(this, &TessaryManager::PopupOpened);
  ModalPanel::OnDisableAction.AddListener(this, &TessaryManager::PopupClosed);
  // The box is optional. When found, its component is kept and its object is switched off, so it
  // starts hidden; otherwise RewardBox stays unset.
  if (Engine::Transform* box = GameUtils::DeepChild(GetObject().GetTransform(), "DailyRewardBox")) {
    RewardBox = box->GetObject().GetComponent<DailyRewardBox>();
    box->GetObject().SetActive(false);
  }
  InitializePersistentDataDirectories::Perform();
}

void TessaryManager::Start() {
  // The migrations read the library, so it is built first; a scene without a library holds no paintings to migrate.
  if (PlonketLibrary* library = PlonketLibrary::Instance()) {
    library->Initialize();
    ApplyVersionMigrations::Perform();
  }
  // Subscribed after the library and the migrations, so that a ready signal arriving from here on
  // finds them done.
  if (AppManager* app = AppManager::Instance()) {
    app->OnReady.AddListener(this, &TessaryManager::HandleAppReady);
    app->OnPause.AddListener(this, &TessaryManager::OnPause);
  }
}

void TessaryManager::Update() {
  const float delta = Engine::Time::DeltaTime();
  timer_ += delta;
  sinceStart_ += delta;
  avgFrameDuration_ = delta + 0.05F * (avgFrameDuration_ - delta);
  // Reported once, and only on a first run. sinceStart_ counts across states, unlike timer_, so 8
  // seconds in menus and 3 in play pass the limit of 10.
  if (AppRun::IsFirstRun() && !isFirstTimerLogged_ && state_ == GameState::Play && sinceStart_ > 10) {
    TessaryAnalytics::SendFramerate(avgFrameDuration_);
    isFirstTimerLogged_ = true;
  }
}

void TessaryManager::OnDestroy() {
  // The modal events belong to ModalPanel and can outlast this object, so the subscriptions made
  // in Awake are taken back here. Otherwise a panel opened later could call a destroyed manager.
  ModalPanel::OnEnableAction.RemoveListener(this, &TessaryManager::PopupOpened);
  ModalPanel::OnDisableAction.RemoveListener(this, &TessaryManager::PopupClosed);
  if (MeshPainter* painter = CurrentPainter())
    painter->PaintHitProcessed.RemoveListener(this, &TessaryManager::RelayPaintHit);
}

void TessaryManager::SetState(GameState state) {
  const GameState old = state_;
  KelvorinAnalytics::SendCrashLog(std::string("[CLT/PlonketManager]:  SetState ~ from: ") + Engine::EnumName(old) +
                                  " ~ to: " + Engine::EnumName(state));
  if (old != GameState::Off) {
    // A report that cannot be sent never holds the game in the state it is leaving.
    try {
      TessaryAnalytics::SendAppStateChanged(Engine::EnumName(old), Engine::EnumName(state), timer_);
      AppManager::SetAnalyticsScreen(Engine::EnumName(old), Engine::EnumName(old));
    } catch (const std::exception& error) {
      Platform::Log::Warning(std::string("state change not reported: ") + error.what());
    }
  }
  // Reset after the report above, which sends timer_ as the time spent in the state being left.
  // Leaving Play after 42 seconds reports 42, and the new state counts from 0.
  timer_ = 0;
  state_ = state;
  // Reads state_, so it has to follow the assignment. Listeners come last and find the new state,
  // a zero timer and the banner rule already applied.
  UpdateBanner();
  StateChanged.Invoke(state);
}

GameMode TessaryManager::GameMode() { return gameMode_; }

void TessaryManager::SetGameMode(Tessary::GameMode mode) { gameMode_ = mode; }

namespace {

// Whether the remote list names the state as a whole word, ignoring case: "play" lists Play, "PLAYING" does not.
bool IsBannerState(GameState state) {
  // A remote value replaces the whole default list instead of adding to it: with "PLAY, TABS" the
  // banner is hidden in Create.
  const std::string states =
      RemoteConfigHelper::GetString("BannerStates", "MAINMENU, TABS, PLAY, CREATE, EDIT, GALLERY, GACHA, QUEST");
  // The state's name goes into the pattern unescaped, so it must contain no characters that are
  // special in a regular expression.
  const std::regex word(std::string("\\b") + Engine::EnumName(state) + "\\b", std::regex::icase);
  return std::regex_search(states, word);
}

}  // namespace

void TessaryManager::UpdateBanner() {
  AdManager* ads = AdManager::Instance();
  // Leaving early keeps the banner as it is; it does not hide it.
  if (!ads || !OnBoardingManager::IsOnboardingDone()) return;
  // Open panels outrank the state: the list of banner states is consulted only when the panels ask
  // for neither hiding nor disabling.
  switch (PlonketUI::ShouldModalHideBanner()) {
    case ModalPanel::BannerUseType::HideBanner: ads->OnModalPanelShowing(true); break;
    case ModalPanel::BannerUseType::DisableBanner: ads->Hide(); break;
    default:
      ads->OnModalPanelShowing(false);
      if (IsBannerState(state_))
        ads->ShowIfAvailable(AdFlow::AppBanner);
      else
        ads->Hide();
      break;
  }
}

// Listeners of the modal panels' events, which pass the name by value.
// NOLINTBEGIN(performance-unnecessary-value-param)
void TessaryManager::PopupOpened(std::string /*name*/) { UpdateBanner(); }
void TessaryManager::PopupClosed(std::string /*name*/) { UpdateBanner(); }
// NOLINTEND(performance-unnecessary-value-param)

void TessaryManager::OnPause() { ForceAutoSave(); }

void TessaryManager::ForceAutoSave() {
  const PlonketCreate* session = PlonketCreate::Instance();
  PlonketData* data = CurrentData();
  // The session and the painting are tested before they are dereferenced, so the order of these
  // conditions matters. A painting without unsaved changes is not written again.
  if (!session || !session->IsPainting() || !currentRock_ || !data || !data->IsDirty()) return;
  // A failed write reports itself; the painting stays dirty so that the next pause tries again.
  if (data->Save(false, false, false)) data->SetClean();
}

bool TessaryManager::AutoSave(bool /*force*/) { return false; }

void TessaryManager::ShowNotificationNoInternet() {
  NotificationPanel::ShowNotification("No internet connection. Please connect.");
}

bool TessaryManager::OnboardingDone() { return OnBoardingManager::IsOnboardingDone(); }

OnboardingState TessaryManager::GetOnboardingState() { return OnboardingState::PostCreateQuest; }

void TessaryManager::SetOnboardingState(Tessary::OnboardingState state) {
  // Stores the enum's number, for example 15 for PreCreateQuest, so renumbering the enum would
  // change the meaning of values already stored.
  KelvorinPrefs::Store().SetInt("ONBOARDING_STATE_KEY", static_cast<int>(state));
}

void TessaryManager::UserPlonk(bool up) {
  // Acts when the finger lifts, not while it rests on the rock. The default of 1 means that
  // nothing is stored unless the remote setting is 2.
  if (up && RemoteConfigHelper::GetInt("QuestOnboardingMode", 1) == 2)
    SetOnboardingState(OnboardingState::PreCreateQuest);
}

}  // namespace Tessary
