/*
 * Brings the application up and installs its texts. Awake registers the instance and starts the
 * services, then Start launches InitApp, which polls across frames until ads and remote
 * configuration are ready or time runs out. InitApp then sets the language, sends the start-up
 * events, launches ShowAppGate without waiting for it, and announces that the app is ready.
 * ShowAppGate ends at once when the gate state is already determined; otherwise it asks for
 * permissions before it starts analytics and ads.
 */
#include "game/app/app_manager.h"

#include <fmt/format.h>

#include <utility>

#include "ads/ad_manager.h"
#include "engine/assets/assets.h"
#include "engine/localization/localization.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "foundation/app/app_quality.h"
#include "foundation/app/app_run.h"
#include "foundation/app/app_version.h"
#include "foundation/app/initialize_sdk.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/notifications/notif_helper.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/app/app_analytics.h"
#include "services/clients/analytics_client.h"
#include "services/clients/dynamic_links_client.h"
#include "services/clients/social_client.h"
#include "services/device/device_stand_in.h"
#include "services/gate/app_gate_manager.h"
#include "services/gdpr/consent_form_service.h"
#include "services/links/debug_tools_link.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "services/tracking/tracking_manager.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {

using Kelvorin::SDK::AppAnalytics;
using Kelvorin::SDK::AppRun;
using Kelvorin::SDK::KelvorinAnalytics;
using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

namespace {

Engine::Handle<AppManager> instance;

void Breadcrumb(std::string_view text) {
  KelvorinAnalytics::SendCrashLog(std::string("[CLT/AppManager]:  ") + std::string(text));
}

}  // namespace

void AppManager::Describe(Engine::Fields<AppManager>& fields) {
  fields.Field("OnReady", &AppManager::OnReady)
      .Field("OnPause", &AppManager::OnPause)
      .Field("OnResume", &AppManager::OnResume);
}

AppManager* AppManager::Instance() { return instance.Get(); }

void AppManager::Awake() {
  Breadcrumb("Awake ~ Started");
  // Registered before the services start, so code called from here on can already find the manager
  // through Instance().
  instance = this;
  Tessary::Utilities::InitializeSDK::Perform();
  Kelvorin::SelectQuality::Perform();
  // The callbacks capture a handle instead of `this`, so a link that arrives after this object is
  // destroyed is dropped by the test in the listener.
  const Engine::Handle<AppManager> self(this);
  StartAppServices([self] {
    try {
      ::Services::ServiceHub::Current().Analytics().SetUserProperty("app_version",
                                                                    Kelvorin::SDK::AppVersion::CurrentString());
      // A link that opened the game waits in the service until this listener takes it.
      ::Services::ServiceHub::Current().Links().AddReceivedListener(
          [self](::Services::DynamicLinksClient&, const std::string& link) {
            if (self) self->OnDynamicLinkReceived(link);
          });
    } catch (const std::exception& error) {
      // The exception stops here: it is logged and recorded as an event, and does not reach
      // whoever ran the callback.
      Platform::Log::Error(std::string("Cloud error: ") + error.what());
      AnalyticsEvent("Error", Services::AnalyticsData{{"type", "Cloud"}, {"message", std::string(error.what())}});
    }
  });
  StartSocialSdk();
  Breadcrumb("Awake ~ Ended");
}

void AppManager::StartSocialSdk() {
  ::Services::SocialClient& social = ::Services::ServiceHub::Current().Social();
  if (social.IsInitialized()) {
    social.ActivateApp();
    return;
  }
  social.Initialize([](bool initialized) {
    // The client outlives the app manager's scene only within the hub, so it is looked up again.
    if (initialized)
      ::Services::ServiceHub::Current().Social().ActivateApp();
    else
      Platform::Log::Error("Failed to Initialize the social SDK");
  });
}

void AppManager::Start() {
  Breadcrumb("Start ~ Started");
  if (auto* tracking = Kelvorin::SDK::Tracking::TrackingManager::Instance()) {
    // Static, so the address given to Init stays valid after Start returns.
    static const std::vector<std::string> extra{"CreateDone10"};
    tracking->Init(true, &extra);
  }
  ::Services::DebugToolsLink::Current().ShowPanelWhenStored();
  StartRoutine(InitApp());
  // The link is static and is emptied before delivery, so the Start of a later AppManager does not
  // deliver it again.
  if (!startLink_.empty()) OnDynamicLinkReceived(std::exchange(startLink_, {}));
  Breadcrumb("Start ~ Ended");
}

void AppManager::OnDestroy() {
  // Clears only its own registration: if a newer manager has already registered, it stays
  // reachable.
  if (instance.Get() == this) instance = nullptr;
  AppManagerAnalytics::OnDestroy();
}

// A first run or an unreachable network counts as ready with no ad loaded, so neither holds up the
// start. Otherwise both the interstitial and the rewarded ad must be loaded, and a missing
// AdManager gives false.
bool AppManager::ComputeAdReady() {
  if (AppRun::IsFirstRun()) return true;
  if (::Services::DeviceStandIn::Instance().NetworkReachability() == "NotReachable") return true;
  AdManager* ads = AdManager::Instance();
  return ads && ads->IsStandardAdLoaded(AdType::Interstitial) && ads->IsStandardAdLoaded(AdType::Rewarded);
}

Engine::Routine AppManager::InitApp() {
  Breadcrumb("InitApp ~ Start");
  // The clock starts before the consent form, so time spent there counts against the limit below.
  // On a later run, a form open for 7 seconds of game time has used up the 6 second limit, and the
  // first check that is not ready times out.
  const double start = Engine::Time::GameTime();
  if (Components::Managers::AppGateManager::IsStateDetermined()) {
    if (Kelvorin::SDK::GDPR::ConsentFormService::IsEnabled()) {
      // Shared with the callback, so the flag stays valid even if this routine ends before the
      // form closes.
      auto dialogOpen = std::make_shared<bool>(true);
      Components::Managers::AppGateManager::TryReobtainNetworkGDPRConsent([dialogOpen] { *dialogOpen = false; });
      while (*dialogOpen) co_await Engine::WaitForNextFrame{};
    }
    // With the state determined, ShowAppGate returns before its own ad initialisation, so it is
    // done here.
    if (AdManager* ads = AdManager::Instance()) AdManagerExtensions::InitializeAsMatureUser(*ads);
  }
  co_await Engine::WaitForNextFrame{};
  isAdReady_ = false;
  co_await Engine::WaitForNextFrame{};

  // Ads and remote configuration get a few seconds, more on the first run; the game goes on without them after that.
  const double limit = AppRun::IsFirstRun() ? 10.0 : 6.0;
  while (true) {
    // Once true, the result is kept and not computed again, so a later change in ad state cannot
    // undo it.
    if (!isAdReady_) isAdReady_ = ComputeAdReady();
    if (isAdReady_ && RemoteConfigHelper::IsInitialized && RemoteConfigHelper::IsRemoteConfigReady) break;
    // Tested after readiness, so a wait that becomes ready late still counts as success. The limit
    // itself is not a time-out: at exactly 6.0 of 6 seconds the loop goes on.
    if (Engine::Time::GameTime() - start > limit) {
      AppAnalytics::SendInitTimeout(isAdReady_);
      break;
    }
    co_await Engine::WaitForNextFrame{};
    co_await Engine::WaitForNextFrame{};
  }

  AppAnalytics::SendCrashLogInit(isAdReady_);
  // Done before OnReady, so its listeners already find the user's language installed.
  InitializeLocalization();
  if (AppRun::IsFirstRun()) {
    AppAnalytics::SendFirstRun();
  } else {
    AppAnalytics::SendRetention();
    AppAnalytics::CheckAndSendStickiness();
  }
  // Sent only for a rise in version; an unknown previous version, an equal one or a newer one
  // sends nothing.
  if (const auto& previous = Kelvorin::SDK::AppVersion::Previous();
      previous && Kelvorin::SDK::AppVersion::Current() > *previous)
    AppAnalytics::SendUserUpdated();
  InitPaintedProtosMode();
  AppAnalytics::SendAppInit();
  StartRoutine(ShowAppGate());
  OnReady.Invoke();
  SetIsReady(true);
  Breadcrumb("InitApp ~ Ended");
}

Engine::Routine AppManager::ShowAppGate() {
  if (Components::Managers::AppGateManager::IsStateDetermined()) co_return;
  if (auto* gate = Components::Managers::AppGateManager::Instance()) co_await gate->Show();
  auto* tracking = Kelvorin::SDK::Tracking::TrackingManager::Instance();
  auto waiting = std::make_shared<bool>(true);
  if (tracking) tracking->TrackingStatusDetermined.AddListener(*this, [waiting](auto) { *waiting = false; });
  *waiting = NotifHelper::RequestAllPermissionsForStage(Services::RequestStage::GateClose);
  while (*waiting) co_await Engine::WaitForNextFrame{};
  // Analytics, StartMMP and the ads come after the gate and the permission wait. Moving them up
  // would start them before the player has answered.
  Kelvorin::SDK::AnalyticsServiceHelper::StartAnalytics();
  if (tracking) {
    tracking->TrackingStatusDetermined.RemoveListener(*this);
    tracking->StartMMP();
  }
  if (AdManager* ads = AdManager::Instance()) AdManagerExtensions::InitializeAsMatureUser(*ads);
  co_await Engine::WaitForNextFrame{};
  // Looked up again, because the manager may have been destroyed during the frame just awaited.
  if (AdManager* ads = AdManager::Instance()) ads->ShowIfAvailable(AdFlow::AppBanner);
}

Engine::Localization& AppManager::Localization() {
  // English keys, so with no table every text shows as written.
  static Engine::Localization localization;
  static bool loaded = false;
  // While the content root is unknown, the table is returned without files and `loaded` stays
  // false, so a later call tries again.
  if (!loaded && !Engine::Assets::Root().empty()) {
    // Set before the reading starts, so a file that fails is not tried again on later calls.
    loaded = true;
    for (const std::string& file : Engine::Assets::ListFiles("localization")) {
      if (!file.ends_with(".json")) continue;
      try {
        localization.Load(Engine::Assets::ReadText("localization/" + file));
      } catch (const std::exception& error) {
        Platform::Log::Error("Language file localization/" + file + " is not read: " + error.what());
      }
    }
  }
  return localization;
}

void AppManager::InitializeLocalization() {
  Platform::Log::Info(fmt::format("systemLanguage: <{}> /  CurrentCulture: <{}> /  CurrentUICulture: <{}>",
                                  SystemLanguageName(), SystemCulture(false), SystemCulture(true)));
  const std::string language = UserLanguage();
  if (AppRun::IsFirstRun()) AppAnalytics::SendLanguageLocalizationInit(language, "English");
  SetLocalizationLanguage(language);
}

void AppManager::SetLocalizationLanguage(const std::string& userLanguage) {
  Engine::Localization& localization = Localization();
  localization.SetLanguage(userLanguage);
  // Both receivers get the address of a function-local static, which stays valid when this manager
  // is destroyed.
  UiTexts::Install(&localization);
  Engine::Text::SetLocalization(&localization);
}

void AppManager::SetUserLanguage(const std::string& language) {
  // Only stores the choice; the texts change when SetLocalizationLanguage runs.
  KelvorinPrefs::Store().SetString("UserLanguage", language);
}

bool AppManager::IsLocalizationAllowed(std::string_view language) {
  // A case-sensitive substring test: with "English,German", "German" passes and "german" does not.
  return RemoteConfigHelper::GetString("AllowedLocalizations", "").find(language) != std::string::npos;
}

void AppManager::InitPaintedProtosMode() {
  // A second call on this object keeps the values read first, even if the store has changed since.
  if (painterProtosModeInited_) return;
  Platform::SettingsStore& store = KelvorinPrefs::Store();
  // One key decides for both. A first run stores 1 and 2, while a later run without the key stores
  // 0 and 0. Later starts find the key and keep the stored pair, so the first decision lasts.
  if (!store.HasKey("PaintedProtosMode")) {
    store.SetInt("PaintedProtosMode", AppRun::IsFirstRun() ? 1 : 0);
    store.SetInt("PaintedProtosGalleryMode", AppRun::IsFirstRun() ? 2 : 0);
  }
  paintedProtosMode_ = store.GetInt("PaintedProtosMode", 0);
  paintedProtosGalleryMode_ = store.GetInt("PaintedProtosGalleryMode", 0);
  painterProtosModeInited_ = true;
}

}  // namespace Tessary
