/*
 * Supplies the ad manager with this game's facts, its two ad networks and its analytics route.
 * Most methods forward to the game's or the SDK's own services. Those that need a network identity
 * call `ReadUnits` first, which fills the `NETWORK_` strings once, so they may be called in any
 * order. Both network builders take the load delay from the first-run state and switch to test ads
 * on the manager's debug flag.
 */
#include "ads/policy/tessary_ads_helper.h"

#include <exception>

#include "ads/ad_manager.h"
#include "ads/policy/ad_units.h"
#include "ads/providers/mediated_ad_network.h"
#include "engine/assets/assets.h"
#include "foundation/app/app_run.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "game/notifications/notif_helper.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/gate/app_gate_manager.h"
#include "services/links/notification_provider.h"

namespace Tessary {
namespace {

// The first run waits longer before loading, so that the start-up is not slowed by the first requests.
constexpr float FirstRunLoadDelay = 20.0F;
// In seconds, like the other delays, and used on every run after the first.
constexpr float LoadDelay = 0.2F;
// Test units load the secondary network a little after the standard one.
constexpr float TestAdsSecondaryExtraDelay = 0.5F;

float NetworkLoadDelay(bool isFirstRun) { return isFirstRun ? FirstRunLoadDelay : LoadDelay; }

}  // namespace

void TessaryAdsHelper::Describe(Engine::Fields<TessaryAdsHelper>& fields) {
  fields.Field("Units", &TessaryAdsHelper::Units).Field("_adBannerShowPlay", &TessaryAdsHelper::_adBannerShowPlay);
}

// The caps limit the counters that `InitializeAds` re-arms, where the remote config has no maximum
// for the flow. With the default start value of 1, a cap of 0 pulls the counter down to 0 and the
// flow is refused, while a cap of 1 or 2 leaves it at 1 and the next request is let through.
TessaryAdsHelper::TessaryAdsHelper()
    : FlowToMaxDef{{AdFlow::OpenGallery, 1}, {AdFlow::CreateStart, 0},
                   {AdFlow::CreateDone, 1},  {AdFlow::CreateDoneBackup, 0},
                   {AdFlow::CreateMid, 0},   {AdFlow::CreateMidTimer, 0},
                   {AdFlow::EditDone, 1},    {AdFlow::ShareDone, 0},
                   {AdFlow::AfterGacha, 1},  {AdFlow::Quest, 2},
                   {AdFlow::QuestBackup, 1}, {AdFlow::PlaySlider, 0}} {}

void TessaryAdsHelper::ReadUnits() {
  if (unitsRead_) return;
  // Set before the read, so that a failing asset is tried and logged once rather than at every
  // call. It also means that `Units` has to be in place before the first use; a later change is
  // not picked up.
  unitsRead_ = true;
  std::shared_ptr<AdUnits> units = Units;
  if (!units) {
    try {
      units = AdUnits::LoadShipped();
    } catch (const std::exception& error) {
      Platform::Log::Error(std::string("Ad units unreadable, no ads will load: ") + error.what());
      return;
    }
  }
  // The strings are copied, so a shipped record may be released when this method returns.
  NETWORK_PUBLISHER_ID = units->PublisherId;
  NETWORK_APP_ID = units->AppId;
  NETWORK_PACKAGE_NAME = units->PackageName;
  NETWORK_INTERSTITIAL_ID = units->Interstitial;
  NETWORK_INTERSTITIAL_ID_EXPERIMENT = units->InterstitialExperiment;
  NETWORK_INTERSTITIAL_SECONDARY_ID = units->InterstitialSecondary;
  NETWORK_BANNER_ID = units->Banner;
  NETWORK_REWARDED_ID = units->Rewarded;
}

void TessaryAdsHelper::LogException(const std::string& message, const std::exception* exception,
                                    const Engine::Object* context) {
  AppManager::LogException(message, exception, context);
}

bool TessaryAdsHelper::IsFirstRun() { return Kelvorin::SDK::AppRun::IsFirstRun(); }

Kelvorin::DateTime TessaryAdsHelper::FirstRunTime() { return Kelvorin::SDK::AppRun::FirstRunTime(); }

std::string TessaryAdsHelper::GDPRPublisherId() {
  ReadUnits();
  return NETWORK_PUBLISHER_ID;
}

bool TessaryAdsHelper::IsNotificationRegistered() { return NotifHelper::IsNotificationRegistered(); }

// The reference stays valid in both cases only as long as its owner: the fallback lives for the
// process, the scheduler for as long as its instance does.
Services::INotificationProvider& TessaryAdsHelper::NotificationProvider() {
  if (NotifHelper* reminders = NotifHelper::Instance()) return *reminders;
  // Without the reminder scheduler the stages read the same; only tracking is asked.
  static Services::INotificationProvider provider;
  return provider;
}

void TessaryAdsHelper::ShowNotificationNoInternet() { TessaryManager::ShowNotificationNoInternet(); }

std::string TessaryAdsHelper::PackageName() {
  ReadUnits();
  return NETWORK_PACKAGE_NAME;
}

std::unique_ptr<IAdNetwork> TessaryAdsHelper::GetStandardAdNetwork(bool isMature) {
  ReadUnits();
  const float delay = NetworkLoadDelay(IsFirstRun());
  // Test ads get the app id alone and none of the game's own units.
  if (AdManager::DEBUG_ADS_USE_TEST_ADS) return std::make_unique<MediatedAdNetwork>(isMature, delay, NETWORK_APP_ID);
  return std::make_unique<MediatedAdNetwork>(isMature, delay, NETWORK_APP_ID, NETWORK_INTERSTITIAL_ID,
                                             NETWORK_INTERSTITIAL_ID_EXPERIMENT, NETWORK_REWARDED_ID, NETWORK_BANNER_ID,
                                             "");
}

// The one secondary unit fills both the standard and the experiment interstitial place. With test
// ads the delay is 0.2 + 0.5 = 0.7 s, or 20.5 s on the first run, so this network loads after the
// standard one.
std::unique_ptr<IAdNetwork> TessaryAdsHelper::GetSecondaryAdNetwork(bool isMature) {
  ReadUnits();
  const float delay = NetworkLoadDelay(IsFirstRun());
  if (AdManager::DEBUG_ADS_USE_TEST_ADS)
    return std::make_unique<MediatedAdNetwork>(isMature, delay + TestAdsSecondaryExtraDelay, NETWORK_APP_ID);
  // Interstitials only: no rewarded, banner or app-open unit.
  return std::make_unique<MediatedAdNetwork>(isMature, delay, NETWORK_APP_ID, NETWORK_INTERSTITIAL_SECONDARY_ID,
                                             NETWORK_INTERSTITIAL_SECONDARY_ID, "", "", "");
}

IAdNetwork* TessaryAdsHelper::SelectBannerNetwork(IAdNetwork* main, IAdNetwork* /*secondary*/, bool isAdReadyRequired) {
  // The secondary network never serves banners.
  if (!main) return nullptr;
  // Without `isAdReadyRequired` the main network is returned even when its banner is not loaded
  // yet.
  if (isAdReadyRequired && !main->IsReady(AdType::Banner)) return nullptr;
  return main;
}

bool TessaryAdsHelper::IsGDPRPersonalizationApproved() {
  return Components::Managers::AppGateManager::IsGDPRPersonalizationApproved();
}

Kelvorin::DateTime TessaryAdsHelper::GetCrossPromoReleventStartTime() { return Kelvorin::DateTime::UtcNow(); }

// True only for an `Ok` result; any other result counts as not sent.
bool TessaryAdsHelper::OnAnalyticsEvent(std::string_view eventName, Services::AnalyticsData* eventData,
                                        bool sendCountEvent, std::optional<float> valueToSum) {
  return AppManager::AnalyticsEvent(eventName, eventData, sendCountEvent, valueToSum) ==
         Kelvorin::SDK::AnalyticsResult::Ok;
}

void TessaryAdsHelper::SendToCrashAnalyticsLog(std::string_view message) {
  Kelvorin::SDK::KelvorinAnalytics::SendCrashLog(message);
}

}  // namespace Tessary
