/*
 * Shows ads, turns SDK callbacks into one result per show, and retires ads that were closed,
 * failed or expired. A callback writes the result into the kind's record and passes to the main
 * thread, where `StartFinalize` runs a routine on the manager that ends in `FinalizeAdAndReload`;
 * that method runs the stored completion, drops the ad and starts the next load. Two checks keep a
 * show from ending twice: callbacks compare their ad with the one held, and a scheduled
 * finalisation compares its generation with `finalized_`. Forced finishes and expiries call
 * `FinalizeAdAndReload` directly and so cancel those still scheduled.
 */
#include <cmath>

#include <fmt/core.h>

#include "ads/ad_manager.h"
#include "ads/providers/mediated_ad_network.h"
#include "ads/sdk/ad_sdk.h"
#include "engine/core/screen.h"
#include "engine/scene/enum_names.h"
#include "engine/time/time.h"
#include "foundation/dispatch/main_thread_dispatcher.h"
#include "foundation/hooks/device_services.h"
#include "platform/log.h"
#include "services/device/device_stand_in.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {
namespace {

using Kelvorin::SDK::RemoteConfigHelper;

// Any answer other than "NotReachable" counts as online.
bool IsReachable() { return ::Services::DeviceStandIn::Instance().NetworkReachability() != "NotReachable"; }

/// Seconds before reloading after a failed load; a remote value that is no number keeps the default.
float FailDelay() {
  // The wait is set separately for online and offline, so retries without a connection can be
  // spaced differently.
  const float delay = IsReachable() ? RemoteConfigHelper::GetFloat("AdFailDelay", 60)
                                    : RemoteConfigHelper::GetFloat("AdFailDelayNoInternet", 60);
  return std::isnan(delay) ? 60.0F : delay;
}

void Debug(AdType type, std::string_view what) {
  Platform::Log::Info(fmt::format("Mediation: {} {}", Engine::EnumName(type), what));
}

}  // namespace

void MediatedAdNetwork::OnMainThread(std::function<void(MediatedAdNetwork&)> action) {
  // The weak pointer is locked when the action runs, not when it is queued, so an action that
  // outlives the network is dropped.
  Kelvorin::SDK::MainThreadDispatcher::RunOnMainThread([weak = std::weak_ptr(self_), action = std::move(action)] {
    if (const auto live = weak.lock()) action(**live);
  });
}

// Each callback first checks that its ad is still the one held: an ad let go by a forced finish, an expiry or a
// newer load may still report, and must then change nothing.

void MediatedAdNetwork::AttachRewarded(const std::shared_ptr<AdSdk::RewardedAd>& ad) {
  // A rewarded show counts as skipped until the reward callback says otherwise; closing alone does
  // not change the result.
  Record(AdType::Rewarded)->result = AdResult::Skipped;
  const std::weak_ptr<MediatedAdNetwork*> weak = self_;
  // The callbacks are stored in the ad itself, so a strong pointer here would make the ad own
  // itself and never be freed.
  const std::weak_ptr<AdSdk::RewardedAd> held = ad;
  auto holds = [weak, held]() -> MediatedAdNetwork* {
    const auto live = weak.lock();
    const auto still = held.lock();
    return live && still && (*live)->_rewardedAd == still ? *live : nullptr;
  };
  ad->Callbacks.ShowFailed = [holds](const AdSdk::AdError& error) {
    if (MediatedAdNetwork* network = holds()) network->HandleOnAdFailed(AdType::Rewarded, error.Message);
  };
  ad->Callbacks.Opened = [] { Debug(AdType::Rewarded, "opened"); };
  // Paid events check only that the network lives, not that the ad is still held, so the revenue
  // of an ad already dropped is still reported.
  ad->Callbacks.Paid = [weak](const AdSdk::AdValue& value) {
    if (const auto live = weak.lock()) (*live)->HandlePaidEvent(value, AdType::Rewarded);
  };
  ad->Callbacks.Closed = [holds] {
    if (MediatedAdNetwork* network = holds()) network->HandleRewardedAdClosed();
  };
  ad->Callbacks.Impression = [] { Debug(AdType::Rewarded, "impression"); };
}

void MediatedAdNetwork::AttachInterstitial(const std::shared_ptr<AdSdk::InterstitialAd>& ad) {
  const std::weak_ptr<MediatedAdNetwork*> weak = self_;
  const std::weak_ptr<AdSdk::InterstitialAd> held = ad;
  auto holds = [weak, held]() -> MediatedAdNetwork* {
    const auto live = weak.lock();
    const auto still = held.lock();
    return live && still && (*live)->_interstitial == still ? *live : nullptr;
  };
  ad->Callbacks.ShowFailed = [holds](const AdSdk::AdError& error) {
    if (MediatedAdNetwork* network = holds()) network->HandleOnAdFailed(AdType::Interstitial, error.Message);
  };
  ad->Callbacks.Opened = [] { Debug(AdType::Interstitial, "opened"); };
  ad->Callbacks.Closed = [holds] {
    if (MediatedAdNetwork* network = holds()) network->HandleOnAdClosed(AdType::Interstitial);
  };
  ad->Callbacks.Paid = [weak](const AdSdk::AdValue& value) {
    if (const auto live = weak.lock()) (*live)->HandlePaidEvent(value, AdType::Interstitial);
  };
  ad->Callbacks.Impression = [] { Debug(AdType::Interstitial, "impression"); };
}

void MediatedAdNetwork::AttachAppOpen(const std::shared_ptr<AdSdk::AppOpenAd>& ad) {
  const std::weak_ptr<MediatedAdNetwork*> weak = self_;
  const std::weak_ptr<AdSdk::AppOpenAd> held = ad;
  auto holds = [weak, held]() -> MediatedAdNetwork* {
    const auto live = weak.lock();
    const auto still = held.lock();
    return live && still && (*live)->_appOpenAd == still ? *live : nullptr;
  };
  ad->Callbacks.Paid = [weak](const AdSdk::AdValue& value) {
    if (const auto live = weak.lock()) (*live)->HandlePaidEvent(value, AdType::AppOpen);
  };
  ad->Callbacks.Impression = [] { Debug(AdType::AppOpen, "impression"); };
  ad->Callbacks.Clicked = [] { Debug(AdType::AppOpen, "clicked"); };
  ad->Callbacks.Opened = [] { Debug(AdType::AppOpen, "opened"); };
  ad->Callbacks.Closed = [holds] {
    if (MediatedAdNetwork* network = holds()) network->HandleOnAdClosed(AdType::AppOpen);
  };
  // A failed show arrives while the record is marked visible, so `HandleOnAdFailed` ends it
  // without the retry wait.
  ad->Callbacks.ShowFailed = [holds](const AdSdk::AdError& error) {
    if (MediatedAdNetwork* network = holds()) network->HandleOnAdFailed(AdType::AppOpen, error.Message);
  };
}

void MediatedAdNetwork::AttachBanner(const std::shared_ptr<AdSdk::BannerView>& view) {
  const std::weak_ptr<MediatedAdNetwork*> weak = self_;
  const std::weak_ptr<AdSdk::BannerView> held = view;
  // Comparing the view does the work that load numbers do for the other kinds: once `LoadBanner`
  // has replaced the view, reports from the old one are ignored.
  auto holds = [weak, held]() -> MediatedAdNetwork* {
    const auto live = weak.lock();
    const auto still = held.lock();
    return live && still && (*live)->_bannerView == still ? *live : nullptr;
  };
  view->Callbacks.Loaded = [holds] {
    if (MediatedAdNetwork* network = holds()) network->HandleBannerOnAdLoaded();
  };
  view->Callbacks.LoadFailed = [holds](const AdSdk::AdError& error) {
    if (MediatedAdNetwork* network = holds()) network->HandleOnAdFailed(AdType::Banner, error.Message);
  };
  view->Callbacks.Opened = [] { Debug(AdType::Banner, "opened"); };
  // Only logged: closing what a banner opened does not end the banner, so nothing is finalised.
  view->Callbacks.Closed = [] { Debug(AdType::Banner, "closed"); };
  view->Callbacks.Paid = [weak](const AdSdk::AdValue& value) {
    if (const auto live = weak.lock()) (*live)->HandlePaidEvent(value, AdType::Banner);
  };
}

AdSegment MediatedAdNetwork::GetSegment(AdType type) {
  const Tessary::AdData* record = FindAdData(type);
  return record ? record->segment : AdSegment::General;
}

std::string MediatedAdNetwork::GetMediatedNetwork(AdType type) {
  const Tessary::AdData* record = FindAdData(type);
  return record ? record->mediatedNetwork : "Unknown";
}

bool MediatedAdNetwork::IsReady(AdType type) {
  switch (type) {
    case AdType::Rewarded: return _rewardedAd && _rewardedAd->CanShowAd();
    case AdType::Interstitial: return _interstitial && _interstitial->CanShowAd();
    case AdType::Banner: {
      // Inside the editor, an offline device hides even a banner that has loaded.
      if (Kelvorin::EditorMode::IsInsideEditor() && !IsReachable()) return false;
      // A record exists from the start of a load, so polling during the load returns false without
      // starting another. After a failure it stays, not ready, until the finalisation erases it;
      // the next poll then loads again.
      if (const Tessary::AdData* record = FindAdData(AdType::Banner)) return record->isReady;
      if (!_bannerView) LoadBanner();
      return false;
    }
    case AdType::AppOpen: {
      const Tessary::AdData* record = FindAdData(AdType::AppOpen);
      return _appOpenAd && _appOpenAd->CanShowAd() && record &&
             (Kelvorin::DateTime::UtcNow() - record->initTime).TotalHours() < 4;
    }
  }
  return false;
}

// A kind that is not ready gets `Failed` within the call. A banner that is ready never runs
// `onComplete`, since it has no end to report.
void MediatedAdNetwork::Show(AdType type, std::function<void(AdResult)> onComplete, std::function<void()> /*onClick*/) {
  if (!IsReady(type)) {
    Platform::Log::Error("Ad not ready: " + Engine::EnumName(type));
    if (onComplete) onComplete(AdResult::Failed);
    return;
  }
  Tessary::AdData* record = Record(type);
  if (type == AdType::Banner) {
    if (_bannerView) {
      _bannerView->Show();
      if (record) record->SetVisible();
    }
    return;
  }
  // Stored and marked visible before the SDK's `Show`, because a failure may be reported from
  // inside that call: it needs the callback in place and `isVisible` set to end at once. The
  // record is there whenever an ad is held, as `LoadAnswer` keeps an ad only beside its record and
  // `Refresh` drops both.
  record->resultCallback = std::move(onComplete);
  record->SetVisible();
  switch (type) {
    case AdType::Rewarded:
      // The reward callback makes the same held-ad check as the others, so a late reward for a
      // dropped ad cannot mark its successor as finished.
      _rewardedAd->Show([weak = std::weak_ptr(self_), held = std::weak_ptr(_rewardedAd)](const AdSdk::Reward&) {
        const auto live = weak.lock();
        const auto still = held.lock();
        if (live && still && (*live)->_rewardedAd == still) (*live)->HandleRewardedEarnedReward();
      });
      break;
    case AdType::AppOpen: _appOpenAd->Show(); break;
    default: _interstitial->Show(); break;
  }
  // Starts the 2 hours after which `IsFirstShow` is true again; banners return earlier and are not
  // timed.
  _showTimes[type] = Kelvorin::DateTime::UtcNow();
}

void MediatedAdNetwork::HandleOnAdClosed(AdType type) {
  if (Tessary::AdData* record = Record(type)) record->result = AdResult::Finished;
  // Taken now and not on the main thread, so that a finalisation which gets in between makes this
  // one lapse.
  const int generation = finalized_[type];
  OnMainThread([type, generation](MediatedAdNetwork& network) { network.StartFinalize(type, 0, generation); });
}

void MediatedAdNetwork::HandleRewardedEarnedReward() {
  if (Tessary::AdData* record = Record(AdType::Rewarded)) record->result = AdResult::Finished;
}

// Leaves the result as it stands: `Finished` if the reward came, `Skipped` if not. The routine
// waits at least one frame, so a reward reported just after the close still counts.
void MediatedAdNetwork::HandleRewardedAdClosed() {
  const int generation = finalized_[AdType::Rewarded];
  OnMainThread([generation](MediatedAdNetwork& network) { network.StartFinalize(AdType::Rewarded, 0, generation); });
}

void MediatedAdNetwork::HandleOnAdFailed(AdType type, std::string message) {
  Tessary::AdData* record = Record(type);
  // Clearing this makes `IsReady(Banner)` false during the wait; the other kinds ask the ad
  // itself.
  if (record && type == AdType::Banner) record->isReady = false;
  if (record) record->result = AdResult::Failed;
  // A failure on screen ends the show at once; a failed load waits before the next try.
  const float delay = record && record->isVisible ? 0 : FailDelay();
  Platform::Log::Info(
      fmt::format("Mediation: {} failed: {}; next try in {} s", Engine::EnumName(type), message, delay));
  const int generation = finalized_[type];
  OnMainThread(
      [type, delay, generation](MediatedAdNetwork& network) { network.StartFinalize(type, delay, generation); });
}

// The value arrives in millionths of the currency unit: 12500 micros are reported as 0.0125.
void MediatedAdNetwork::HandlePaidEvent(AdSdk::AdValue value, AdType type) {
  OnMainThread([value = std::move(value), type](MediatedAdNetwork& network) {
    if (Tessary::AdManager* manager = network.AdManager.Get())
      manager->RegisterImpressionRevenue(network.GetName(), network.GetMediatedNetwork(type), "unknown", type,
                                         value.CurrencyCode, static_cast<double>(value.ValueMicros) / 1'000'000.0,
                                         &network);
  });
}

void MediatedAdNetwork::DelayedFinalizeAdAndReload(AdType type, float delay) {
  StartFinalize(type, delay, finalized_[type]);
}

// The manager hosts the routine, so without one nothing is finalised and the completion stays in
// the record.
void MediatedAdNetwork::StartFinalize(AdType type, float delay, int generation) {
  Tessary::AdManager* manager = AdManager.Get();
  if (!manager) {
    Platform::Log::Error("Mediation: no ad manager to finalise " + Engine::EnumName(type));
    return;
  }
  manager->StartRoutine(DelayedFinalizeRoutine(self_, type, delay, generation));
}

// Static, with its arguments taken by value: the routine may be resumed after the network is gone,
// and it touches the object only after locking `self`.
Engine::Routine MediatedAdNetwork::DelayedFinalizeRoutine(std::weak_ptr<MediatedAdNetwork*> self, AdType type,
                                                          float delay, int generation) {
  co_await Engine::WaitForNextFrame{};
  if (delay > 0.1F) co_await Engine::WaitForSeconds{delay};
  const auto live = self.lock();
  if (!live) co_return;
  // Example: a close captures generation 3, then a forced finish raises the count to 4; the
  // routine finds 4 and stops, so the newly loading ad is not dropped.
  MediatedAdNetwork& network = **live;
  // Finalised since this was asked for (a forced finish, an expiry): that one already did the work.
  if (network.finalized_[type] != generation) co_return;
  network.FinalizeAdAndReload(type);
}

void MediatedAdNetwork::FinalizeAdAndReload(AdType type) {
  // Raised before the completion runs, so that finalisations already scheduled lapse even if the
  // completion starts new work on this kind.
  ++finalized_[type];
  if (Tessary::AdData* record = Record(type); record && record->resultCallback) {
    // The callback is moved out and the field cleared before the call, so a completion that comes
    // back here cannot run twice. The result is copied too, because the completion may replace or
    // erase the record.
    const std::function<void(AdResult)> callback = std::move(record->resultCallback);
    record->resultCallback = nullptr;
    const AdResult result = record->result;
    callback(result);
  }
  switch (type) {
    case AdType::Rewarded:
      _rewardedAd.reset();
      LoadRewarded();
      break;
    case AdType::Interstitial:
      if (_interstitial) _interstitial->Destroy();
      _interstitial.reset();
      LoadInterstitial();
      break;
    case AdType::Banner:
      if (_bannerView) _bannerView->Destroy();
      _bannerView.reset();
      // With both view and record gone, the next `IsReady(Banner)` starts the load; none is
      // started here.
      AdData.erase(AdType::Banner);
      break;
    case AdType::AppOpen:
      if (_appOpenAd) _appOpenAd->Destroy();
      _appOpenAd.reset();
      LoadAppOpenAd();
      break;
  }
}

void MediatedAdNetwork::Refresh() {
  const float expiryMinutes = RemoteConfigHelper::GetFloat("AdExpirationMinutes", 8);
  // Kinds are collected first because retiring one erases and inserts entries of `AdData`, which
  // must not happen while looping over it.
  std::vector<AdType> expired;
  for (const auto& [type, record] : AdData) {
    // Ads still loading and ads on screen do not expire. A hidden banner does, since `Hide` clears
    // `isVisible`.
    if (!record.isReady || record.isVisible) continue;
    const double age = (Kelvorin::DateTime::UtcNow() - record.initTime).TotalSeconds() / 60;
    // With the default of 8, an ad aged 8.5 minutes expires and one of exactly 8 does not.
    if (age > expiryMinutes) {
      Platform::Log::Info(fmt::format("Mediation: {} expired after {:.1f} minutes", Engine::EnumName(type), age));
      expired.push_back(type);
    }
  }
  for (const AdType type : expired) {
    // Erased first, so the finalisation finds no record and runs no completion; it only drops the
    // ad and loads the next.
    AdData.erase(type);
    FinalizeAdAndReload(type);
  }
}

void MediatedAdNetwork::Hide(bool logError) {
  // The view is kept, so a later `Show` can bring the same banner back without a load.
  if (_bannerView) _bannerView->Hide();
  if (Tessary::AdData* record = Record(AdType::Banner)) {
    record->isVisible = false;
  } else if (logError) {
    Platform::Log::Error("Missing Banner type in adData");
  }
}

int MediatedAdNetwork::BannerHeight() {
  // In the editor, a screen 2000 pixels high gives 180. Without a view the height is 0 there too.
  if (!_bannerView) return 0;
  // The content tool has no banner of the device's size; a phone's adaptive banner is about a tenth of its height.
  if (Kelvorin::EditorMode::IsInsideEditor()) return static_cast<int>(std::lround(Engine::Screen::Size().y * 0.09F));
  return static_cast<int>(std::lround(_bannerView->GetHeightInPixels()));
}

void MediatedAdNetwork::ForceAdFinish(AdType type) {
  // The completion gets `Finished` even for a rewarded ad whose reward never came. It runs inside
  // this call, with no frame of waiting, and the SDK's own close report is then ignored.
  if (Tessary::AdData* record = Record(type)) record->result = AdResult::Finished;
  FinalizeAdAndReload(type);
  if (Kelvorin::EditorMode::IsInsideEditor()) Engine::Time::SetTimeScale(1);
}

}  // namespace Tessary
