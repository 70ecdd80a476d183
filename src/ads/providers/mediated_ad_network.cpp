/*
 * Builds and tears down an ad network object, starts the ad SDK and prepares the privacy settings
 * that every request carries. A constructor ends in `Init`, which hands `InitNetwork` a
 * completion; once the SDK is up, that completion starts the app-open load and schedules the
 * rewarded and interstitial loads on the ad manager. The start flags, the completion queue and the
 * sent-consent flag are static, so all networks share one SDK start. Audience and consent must
 * reach the SDK and its partners before `Initialize`, and `InitNetwork` keeps that order. Deferred
 * work holds `self_` weakly and does nothing once the object is destroyed.
 */
#include "ads/providers/mediated_ad_network.h"

#include <cmath>
#include <exception>

#include "ads/ad_manager.h"
#include "ads/sdk/ad_sdk.h"
#include "engine/scene/enum_names.h"
#include "engine/time/time.h"
#include "foundation/binding/entity_utils.h"
#include "foundation/dispatch/main_thread_dispatcher.h"
#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {
namespace {

using Kelvorin::SDK::RemoteConfigHelper;

// The `std::string` constructor from a string view is explicit, so the test units need this
// conversion to be passed as arguments.
std::string Unit(std::string_view unit) { return std::string(unit); }

}  // namespace

MediatedAdNetwork::MediatedAdNetwork(bool isMature, float loadDelay, std::string appId, std::string interstitialId,
                                     std::string interstitialIdExperiment, std::string rewardedId, std::string bannerId,
                                     std::string appOpenId)
    : _appId(std::move(appId)),
      _interstitialId(std::move(interstitialId)),
      _bannerId(std::move(bannerId)),
      _rewardedId(std::move(rewardedId)),
      _appOpenId(std::move(appOpenId)),
      _interstitialIdExperiment(std::move(interstitialIdExperiment)),
      self_(std::make_shared<MediatedAdNetwork*>(this)) {
  // Must stay in the body, after `self_` is set: `Init` takes a weak pointer from it. If the SDK
  // is already up, the completion runs inside this call and the app-open load starts before the
  // constructor returns.
  Init(isMature, loadDelay);
}

MediatedAdNetwork::MediatedAdNetwork(bool isMature, float loadDelay, std::string appId)
    : MediatedAdNetwork(isMature, loadDelay, std::move(appId), Unit(AdSdk::TestUnits::Interstitial),
                        Unit(AdSdk::TestUnits::Interstitial), Unit(AdSdk::TestUnits::Rewarded),
                        Unit(AdSdk::TestUnits::Banner), Unit(AdSdk::TestUnits::AppOpen)) {}

MediatedAdNetwork::~MediatedAdNetwork() {
  // Work handed to the main thread or to the manager's routines finds this object gone from here on.
  self_.reset();
  // With `self_` already reset, a callback that fires from inside one of these calls can no longer
  // lock its weak pointer and leaves the half-destroyed object alone.
  if (_bannerView) _bannerView->Destroy();
  if (_interstitial) _interstitial->Destroy();
  if (_appOpenAd) _appOpenAd->Destroy();
  if (_rewardedAd) _rewardedAd->Destroy();
}

void MediatedAdNetwork::Init(bool isMature, float loadDelay) {
  _loadTime = Kelvorin::DateTime::UtcNow();
  AdManager = Tessary::AdManager::Instance();
  AdData.clear();
  _showTimes.clear();
  const double start = Engine::Time::RealTime();
  const std::weak_ptr<MediatedAdNetwork*> weak = self_;
  // The completion can wait in the static queue longer than this object lives, so it captures a
  // weak pointer and not `this`.
  InitNetwork(isMature, [weak, loadDelay, start] {
    const auto live = weak.lock();
    if (!live) return;
    MediatedAdNetwork& network = **live;
    network.LoadAppOpenAd();
    // The delay counts from construction, so time spent starting the SDK is taken off. With
    // `loadDelay` 3 and a start that took 1.2 s, 1.8 s remain: rewarded loads after 1.8 s and the
    // interstitial after 2.0 s.
    const float remaining = loadDelay - static_cast<float>(Engine::Time::RealTime() - start);
    Tessary::AdManager* manager = network.AdManager.Get();
    if (!manager) {
      Platform::Log::Error("Mediation: no ad manager to run the first loads");
      return;
    }
    using Kelvorin::SDK::Utilities::EntityUtils::StartDelayedAction;
    StartDelayedAction(
        *manager,
        [weak] {
          if (const auto again = weak.lock()) (*again)->LoadInterstitial();
        },
        remaining + 0.2F);
    StartDelayedAction(
        *manager,
        [weak] {
          if (const auto again = weak.lock()) (*again)->LoadRewarded();
        },
        remaining);
  });
}

// Has three states: ready runs the completion at once, starting only queues it, and not started
// queues it and starts the SDK. Only the call that starts the SDK uses `isMature`; later calls
// ignore theirs.
void MediatedAdNetwork::InitNetwork(bool isMature, std::function<void()> onComplete) {
  if (_networkReady) {
    if (onComplete) onComplete();
    return;
  }
  _onInitNetwork.push_back(std::move(onComplete));
  if (_networkInitCalled) return;
  AdSdk::AdSdkClient& sdk = AdSdk::CurrentAdSdk();
  const AdSdk::RequestConfiguration config = SetAudienceCoppaCompliance(isMature);
  sdk.Partners().MeadowSetIsAgeRestrictedUser(!isMature);
  if (RemoteConfigHelper::GetBool("ForceMediatedAge", false))
    sdk.Partners().HarborSetConsentMetaData("user.nonbehavioral", !isMature);
  SetMediationGDPRConsent();
  sdk.SetRequestConfiguration(config);
  // Set before `Initialize`, so that a network built while the SDK starts only joins the queue and
  // does not start it again.
  _networkInitCalled = true;
  sdk.Initialize([](const AdSdk::InitializationStatus&) { NetworkInitCallback(); });
}

void MediatedAdNetwork::NetworkInitCallback() {
  Kelvorin::SDK::MainThreadDispatcher::RunOnMainThread([] {
    // A completion may build another network, whose own completion joins the queue and runs here too.
    while (!_onInitNetwork.empty()) {
      // The batch is moved out first because a completion may push onto `_onInitNetwork`, which
      // would invalidate the iterators of a loop over it. With A and B queued, a C added by A runs
      // in the next pass, after B.
      std::vector<std::function<void()>> queued = std::move(_onInitNetwork);
      _onInitNetwork.clear();
      for (auto& completion : queued)
        if (completion) completion();
    }
    // Set only when the queue is empty. If it were set earlier, a network built by a completion
    // would run its own at once, ahead of those still waiting.
    _networkReady = true;
  });
}

AdSdk::RequestConfiguration MediatedAdNetwork::SetAudienceCoppaCompliance(bool isMature) {
  using AdSdk::MaxAdContentRating;
  const std::string text = RemoteConfigHelper::GetString("AdsMtrContentRating", "G");
  MaxAdContentRating rating = MaxAdContentRating::G;
  // The remote text is parsed for either audience, so a bad value is logged for minors too. With
  // "T", a mature user gets T and a minor still gets G.
  if (const auto parsed = Engine::ParseEnum<MaxAdContentRating>(text)) {
    rating = *parsed;
  } else {
    Platform::Log::Error("Error in remote config for MaxAdContentRating, value should be G/PG/T/MA, is " + text);
  }
  AdSdk::RequestConfiguration config;
  config.TagForChildDirectedTreatment = !isMature;
  config.MaxRating = isMature ? rating : MaxAdContentRating::G;
  return config;
}

// Runs before the SDK starts and again for each request. While the EU status is `Waiting`, the
// partners are told the current answer every time; without a manager that answer is no consent.
void MediatedAdNetwork::SetMediationGDPRConsent() {
  try {
    Tessary::AdManager* manager = Tessary::AdManager::Instance();
    const Tessary::AdManager::EUStat eu = manager ? manager->GetUserEUStatus() : Tessary::AdManager::EUStat::Waiting;
    const bool consent = manager && manager->IsGDPRPersonalizationApproved();
    if (_isFinalConsentStatusSent) return;
    AdSdk::MediationPartners& partners = AdSdk::CurrentAdSdk().Partners();
    partners.HarborSetConsentMetaData("gdpr.consent", consent);
    partners.MeadowSetHasUserConsent(consent);
    partners.LanternSetConsentStatus(
        consent ? AdSdk::LanternConsentStatus::OptedIn : AdSdk::LanternConsentStatus::OptedOut, "1");
    partners.QuillSetConsent(consent);
    partners.PineSetGdprConsent(consent);
    // Set after the last partner call, so an exception from any of them leaves it false and the
    // next request tells all partners again.
    if (eu != Tessary::AdManager::EUStat::Waiting) _isFinalConsentStatusSent = true;
  } catch (const std::exception& error) {
    Platform::Log::Error(std::string("Unable to set GDPR consent:") + error.what());
  }
}

AdSdk::AdRequest MediatedAdNetwork::GetBuilder() {
  Tessary::AdManager* manager = Tessary::AdManager::Instance();
  const bool approved = manager && manager->IsGDPRPersonalizationApproved();
  SetMediationGDPRConsent();
  AdSdk::AdRequestBuilder builder;
  // Read afresh for each request, so a change of approval still shows here after the partners have
  // had their final answer. A missing manager counts as not approved.
  if (!approved) builder.AddExtra("npa", "1");
  return builder.Build();
}

// Example: a load asked for 4 s after construction with the status still `Waiting` returns false;
// the retry 10 s later comes at about 14 s and passes whatever the status. On a kind's first load
// there is no record yet, so no result is written.
bool MediatedAdNetwork::VerifyEUStatus(AdType type, bool reload) {
  Tessary::AdManager* manager = AdManager.Get();
  const bool known = manager && manager->GetUserEUStatus() != Tessary::AdManager::EUStat::Waiting;
  if (known || (Kelvorin::DateTime::UtcNow() - _loadTime).TotalSeconds() >= 10) return true;
  if (Tessary::AdData* record = Record(type)) record->result = AdResult::Failed;
  if (reload) DelayedFinalizeAdAndReload(type, 10);
  return false;
}

void MediatedAdNetwork::ResetProcessState() {
  _isFinalConsentStatusSent = false;
  // Completions still waiting are dropped without being run.
  _onInitNetwork.clear();
  _networkInitCalled = false;
  _networkReady = false;
}

void MediationNetworkUtils::SetCreativeDebuggerEnabled(bool enabled) {
  AdSdk::CurrentAdSdk().CallNativeStatic(NativeBridgeClass, "setCreativeDebuggerEnabled", enabled);
}

}  // namespace Tessary
