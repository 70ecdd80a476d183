/*
 * Starts the ad system, keeps its limits current and gives the networks their periodic work. Awake
 * binds the policy that the rest depends on; Init then builds the networks, has InitAds load the
 * limits and seeds the gap clocks from them. InitAds runs again on every resume and remote
 * configuration update, so limits can change during play. The unique pointers own the networks,
 * while _networks and _activeBannerNet only point at them.
 */
#include "ads/ad_manager.h"

#include <cmath>
#include <exception>

#include "ads/ad_time.h"
#include "ads/application_ads_helper.h"
#include "ads/debug/ad_manager_debug_ui.h"
#include "ads/providers/mediated_ad_network.h"
#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "foundation/hooks/device_services.h"
#include "foundation/logging/null_guards.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {

using Kelvorin::DateTime;
using Kelvorin::SDK::KelvorinPrefs;
using Kelvorin::SDK::RemoteConfigHelper;

void AdManager::Describe(Engine::Fields<AdManager>& fields) {
  fields.Field("AdBannerMinHours", &AdManager::AdBannerMinHours)
      .Field("NewUserHoursThreshold", &AdManager::NewUserHoursThreshold)
      .Field("AdRewardedPerPeriod", &AdManager::AdRewardedPerPeriod)
      .Field("AdInitialDelayMinutes", &AdManager::AdInitialDelayMinutes)
      .Field("AdRewardedPeriodMinutes", &AdManager::AdRewardedPeriodMinutes)
      .Field("AdDelaySeconds", &AdManager::AdDelaySeconds)
      .Field("AdDelayFromEndSeconds", &AdManager::AdDelayFromEndSeconds)
      .Field("AdDelayFromEndByRewarded", &AdManager::AdDelayFromEndByRewarded)
      .Field("AdDelayByRewarded", &AdManager::AdDelayByRewarded)
      .Field("AdDelayBySecondary", &AdManager::AdDelayBySecondary)
      .Operation("Hide", &AdManager::Hide)
      .Operation("ForceUpdateBannerView", &AdManager::ForceUpdateBannerView)
      .Operation("RemoteSettingsUpdated", &AdManager::RemoteSettingsUpdated);
}

void AdManager::Awake() {
  // Checked before anything is assigned: Helper is shared by the whole process, so a second
  // manager that got further would replace it.
  if (AdManager* existing = Instance(); existing && existing != this)
    throw Engine::InvalidOperationError("Multiple AdManager objects found in: " + GetObject().Name());
  SingletonComponent::Awake();
  // The preference works once: it is cleared as it is read, so the next start does not see it
  // unless it is set again.
  if (Kelvorin::EditorMode::IsInsideEditor() && KelvorinPrefs::Get<int>("SimulateNoInternet") == 1) {
    KelvorinPrefs::Set("SimulateNoInternet", 0);
    DEBUG_ADS_NO_INTERNET = true;
  }
  Helper = Kelvorin::SDK::Utilities::ObjectUtils::ThrowIfNull(GetObject().GetComponent<ApplicationAdsHelper>());
  Helper->Initialize();
  _debugUI = &AdManagerDebugUIExtension::InitializeDebugUI(*this, *Helper);
  InitEUStatus();
  MediationNetworkUtils::SetCreativeDebuggerEnabled(false);
}

void AdManager::Start() {
  if (!Helper) return;
  if (DEBUG_ADS_FORCE_SHOW) Helper->ShowDevAlert("DEBUG_ADS_FORCE_SHOW");
  if (DEBUG_ADS_USE_TEST_ADS) Helper->ShowDevAlert("DEBUG_ADS_USE_TEST_ADS");
  // The flag already holds true here; the call is made for its developer alert.
  if (DEBUG_ADS_NO_INTERNET) SetDebugAdsNoInternet(true);
}

void AdManager::Init(bool isMature) {
  _isMature = isMature;
  if (isInitialized_) return;
  // Creation already reported the missing policy; without one there is nothing to decide with.
  if (!Helper) return;
  // Set before the networks are built, so a failure among them reaches the caller once and a later
  // Init does not build them again.
  isInitialized_ = true;
  PartnerAdsSettings::Init();

  std::exception_ptr failure;
  // The first call that throws skips those after it. If the secondary network fails, the standard
  // one stays in place and the other three are none.
  try {
    _networkStandard = Helper->GetStandardAdNetwork(isMature);
    _networkSecondary = Helper->GetSecondaryAdNetwork(isMature);
    _networkCross = Helper->GetCrossPromotionNetwork(isMature);
    _networkRequestCross = Helper->GetRequestCrossPromotionNetwork();
  } catch (...) {
    failure = std::current_exception();
  }
  _networks = {_networkStandard.get(), _networkSecondary.get(), _networkCross.get(), _networkRequestCross.get()};

  Helper->InitAppStateChangeEvents();
  RemoteConfigHelper::RemoteConfigUpdateAction.RemoveListener(this, &AdManager::RemoteSettingsUpdated);
  RemoteConfigHelper::RemoteConfigUpdateAction.AddListener(this, &AdManager::RemoteSettingsUpdated);
  // Has to precede the gap arithmetic, which uses _adDelayMinutes and the AdInitialDelayMinutes
  // that InitAds clears for older users.
  InitAds();
  const DateTime now = DateTime::UtcNow();
  // Back-dates the last start so that the ordinary start gap ends after the initial delay. With
  // the defaults a new user gets 0.33 - 0.83 = -0.5 minutes: 30 of the 50 seconds count as served
  // and 20 remain. An older user gets -0.83, and the start gap is already over.
  double firstGap = AdInitialDelayMinutes - _adDelayMinutes;
  if (Kelvorin::EditorMode::IsInsideEditor()) firstGap -= 5;
  _lastAdTime = AdTime::AddMinutes(now, firstGap);
  _lastAdEndTime = AdTime::AddMinutes(now, -100);
  _lastAdAppOpenEndTime = _lastAdEndTime;
  if (failure) std::rethrow_exception(failure);
}

void AdManager::InitAds() {
  const DateTime now = DateTime::UtcNow();
  const double hours = (now - Helper->FirstRunTime()).TotalHours();
  // The field is its own fallback, so a value read earlier survives a later read that lacks the
  // key. The delays in seconds differ: their fields stay unchanged and only the derived minutes
  // are replaced.
  AdBannerMinHours = RemoteConfigHelper::GetInt("AdBannerMinHours", AdBannerMinHours);
  AdRewardedPerPeriod = RemoteConfigHelper::GetInt("AdRewardedPerPeriod", AdRewardedPerPeriod);
  AdRewardedPeriodMinutes = RemoteConfigHelper::GetFloat("AdRewardedPeriodMinutes", AdRewardedPeriodMinutes);
  // RequestAdRewarded divides the period by this count.
  if (AdRewardedPerPeriod == 0) {
    Platform::Log::Warning("AdRewardedPerPeriod can't be 0; changing to 1.");
    AdRewardedPerPeriod = 1;
  }
  _adDelayMinutes = RemoteConfigHelper::GetFloat("AdDelaySeconds", AdDelaySeconds) / 60;
  _adDelayFromEndMinutes = RemoteConfigHelper::GetFloat("AdDelayFromEndSeconds", AdDelayFromEndSeconds) / 60;
  _adDelayAppOpenFromEndMinutes = RemoteConfigHelper::GetFloat("AdDelayAppOpenFromEndSeconds", 0) / 60;
  const bool isNewUser = hours <= NewUserHoursThreshold;
  if (!isNewUser) AdInitialDelayMinutes = 0;
  Helper->InitializeAds(isNewUser);
}

void AdManager::RemoteSettingsUpdated() {
  // Runs first so that the event carries the limits now in force, including a rewarded count
  // changed from 0 to 1.
  InitAds();
  SendEvent("AdSettings", {{"AD_BANNER_MIN_HOURS", Services::AnalyticsValue(AdBannerMinHours).Text()},
                           {"AD_REWARDED_PER_PERIOD", Services::AnalyticsValue(AdRewardedPerPeriod).Text()},
                           {"AD_REWARDED_PERIOD_MINUTES", Services::AnalyticsValue(AdRewardedPeriodMinutes).Text()}});
}

void AdManager::SetDebugAdsNoInternet(bool isActive) {
  DEBUG_ADS_NO_INTERNET = isActive;
  if (Helper) Helper->ShowDevAlert(std::string("DEBUG_ADS_NO_INTERNET: ") + (isActive ? "True" : "False"));
}

void AdManager::Cancel(AdFlow flow) { Helper->Cancel(flow); }

void AdManager::OnAdBackupClose() { SendEvent("AdBackupClose", {}); }

void AdManager::Update() {
  if (!isInitialized_) return;
  const double now = Engine::Time::GameTime();
  // Banner check and network refresh share this five-second beat of game time.
  // ForceUpdateBannerView sets the mark to -100, so the difference is at least 100 and both run on
  // the next frame.
  if (now - _lastBannerUpdateTime < 5) return;
  UpdateBannerView(false);
  _lastBannerUpdateTime = now;
  for (IAdNetwork* network : _networks)
    if (network) network->Refresh();
}

void AdManager::OnApplicationPause(bool pauseStatus) {
  if (!pauseStatus) {
    _lastResumeTime = Engine::Time::RealTime();
    // Also before Init: a player still at the first-run gate comes back to limits and counters re-read.
    if (Helper) InitAds();
  }
  for (IAdNetwork* network : _networks)
    if (network) network->OnPause(pauseStatus);
}

void AdManager::OnDestroy() {
  // Without this the next remote configuration update would call into a destroyed manager.
  RemoteConfigHelper::RemoteConfigUpdateAction.RemoveListener(this, &AdManager::RemoteSettingsUpdated);
  _activeBannerNet = nullptr;
  _networks.clear();
}

void AdManager::SendEvent(std::string_view name, Services::AnalyticsData data, bool sendCountEvent,
                          std::optional<float> valueToSum) {
  // The pointer refers to this call's own copy of the data, so it is valid only during the call.
  if (Helper) Helper->SendAnalyticsEvent(name, &data, sendCountEvent, valueToSum);
}

float AdManager::StartGapMinutes() const { return Kelvorin::EditorMode::IsInsideEditor() ? 0.1F : _adDelayMinutes; }
float AdManager::EndGapMinutes() const {
  return Kelvorin::EditorMode::IsInsideEditor() ? 0.05F : _adDelayFromEndMinutes;
}
float AdManager::AppOpenEndGapMinutes() const {
  return Kelvorin::EditorMode::IsInsideEditor() ? 0.05F : _adDelayAppOpenFromEndMinutes;
}

void AdManager::Reset() {
  DEBUG_ADS_FORCE_SHOW = DEBUG_ADS_USE_TEST_ADS = DEBUG_ADS_NO_INTERNET = false;
  _bannerRequested = false;
  _lastBannerHeight = 0;
  // Makes the next GetBannerPosition read the remote value again.
  _isBannerPosLoaded = false;
  _bannerPosition = BannerPosition::Bottom;
}

}  // namespace Tessary
