/*
 * Requests ads from the SDK and takes in the answers. Each load first passes the EU status check,
 * then `StartLoad` replaces the kind's record and numbers the load, and the request goes out with
 * the consent extras of `GetBuilder`. For the full-screen kinds, `LoadAnswer` checks that number,
 * stores the ad, attaches its callbacks and reports it to the manager. A banner takes another
 * path: its view is created here and answers through its own callbacks, which compare the view
 * itself and not the load number.
 */
#include <fmt/core.h>

#include "ads/ad_manager.h"
#include "ads/providers/mediated_ad_network.h"
#include "ads/sdk/ad_sdk.h"
#include "foundation/binding/entity_utils.h"
#include "foundation/hooks/device_services.h"
#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary {
namespace {

using Kelvorin::SDK::RemoteConfigHelper;

constexpr const char* NullAdMessage = "The returned ad has null value. This should not happen";

// An answer may lack both the ad and an error; the fixed text then stands in, so a failure is
// logged with a reason in either case.
std::string FailureMessage(const std::optional<AdSdk::AdError>& error) {
  return error ? error->Message : NullAdMessage;
}

/// The simulated load delay of the content tool, or 0 to load at once.
float EditorLoadDelay() {
  if (!Kelvorin::EditorMode::IsInsideEditor()) return 0;
  const float delay = RemoteConfigHelper::GetFloat("AdEditorLoadDelay", 0);
  // Values below 0.1 count as no delay: 0.05 gives 0 and the load runs at once. A NaN fails the
  // comparison and gives 0 too.
  return delay >= 0.1F ? delay : 0;
}

}  // namespace

// The template is defined in this source file and is instantiated by the three loads below. A use
// from another source file would not link without an explicit instantiation here.
template <class Ad>
AdSdk::LoadDone<Ad> MediatedAdNetwork::LoadAnswer(AdType type, int load, std::shared_ptr<Ad> MediatedAdNetwork::* slot,
                                                  void (MediatedAdNetwork::*attach)(const std::shared_ptr<Ad>&)) {
  return [weak = std::weak_ptr(self_), type, load, slot, attach](const std::shared_ptr<Ad>& ad,
                                                                 const std::optional<AdSdk::AdError>& error) {
    const auto live = weak.lock();
    // Stale when the network is gone, a newer load has started or the record was erased. Nobody
    // would hold the ad then, so it is destroyed here, and neither the record nor the retry timer
    // of the newer load is touched.
    if (!live || !(*live)->IsCurrentLoad(type, load)) {
      if (ad) ad->Destroy();
      return;
    }
    MediatedAdNetwork& network = **live;
    if (!ad || error) {
      network.HandleOnAdFailed(type, FailureMessage(error));
      return;
    }
    // Order matters: the callbacks compare their ad with this slot, and `ReadResponseInfo` reads
    // the slot, so it is filled first. Callbacks are attached before `HandleOnAdLoaded` tells the
    // manager, so that the ad is fully wired by the time anyone hears of it.
    network.*slot = ad;
    // The segment is decided when the ad loads, not when it is shown. An ad loaded 1.5 hours after
    // the last show is not `First`, even if it is shown an hour later.
    if (network.IsFirstShow(type)) network.Record(type)->segment = AdSegment::First;
    (network.*attach)(ad);
    network.HandleOnAdLoaded(type);
  };
}

Tessary::AdData* MediatedAdNetwork::Record(AdType type) {
  const auto found = AdData.find(type);
  return found == AdData.end() ? nullptr : &found->second;
}

const Tessary::AdData* MediatedAdNetwork::FindAdData(AdType type) const {
  const auto found = AdData.find(type);
  return found == AdData.end() ? nullptr : &found->second;
}

bool MediatedAdNetwork::IsFirstShow(AdType type) const {
  const auto shown = _showTimes.find(type);
  return shown == _showTimes.end() || (Kelvorin::DateTime::UtcNow() - shown->second).TotalHours() >= 2;
}

// Replacing the record clears the readiness, result and callback of the previous ad. The counter
// starts from 0, so the first load is number 1; once load 5 starts, an answer to load 4 no longer
// matches.
int MediatedAdNetwork::StartLoad(AdType type) {
  AdData.insert_or_assign(type, Tessary::AdData(type));
  return ++loads_[type];
}

bool MediatedAdNetwork::IsCurrentLoad(AdType type, int load) const {
  const auto found = loads_.find(type);
  // The record is checked as well because `Refresh` erases it, and its replacement may be put off
  // by the EU check or the editor delay. `LoadAnswer` relies on this when it uses `Record(type)`
  // without a null check.
  return found != loads_.end() && found->second == load && AdData.contains(type);
}

// The EU check sits in `LoadRewardedNow`, so a simulated delay passes first and the status is
// judged when the request is about to go out.
void MediatedAdNetwork::LoadRewarded() {
  if (const float delay = EditorLoadDelay(); delay > 0) {
    Platform::Log::Warning(fmt::format("Mediation: rewarded load delayed by {} s in the editor", delay));
    if (Tessary::AdManager* manager = AdManager.Get())
      Kelvorin::SDK::Utilities::EntityUtils::StartDelayedAction(
          *manager,
          [weak = std::weak_ptr(self_)] {
            if (const auto live = weak.lock()) (*live)->LoadRewardedNow();
          },
          delay);
    return;
  }
  LoadRewardedNow();
}

void MediatedAdNetwork::LoadRewardedNow() {
  if (_rewardedId.empty() || !VerifyEUStatus(AdType::Rewarded, true)) return;
  // Numbered before the request, since the answer carries the number with it.
  const int load = StartLoad(AdType::Rewarded);
  AdSdk::CurrentAdSdk().LoadRewarded(
      _rewardedId, GetBuilder(),
      LoadAnswer(AdType::Rewarded, load, &MediatedAdNetwork::_rewardedAd, &MediatedAdNetwork::AttachRewarded));
}

void MediatedAdNetwork::LoadInterstitial() {
  if (const float delay = EditorLoadDelay(); delay > 0) {
    Platform::Log::Warning(fmt::format("Mediation: interstitial load delayed by {} s in the editor", delay));
    if (Tessary::AdManager* manager = AdManager.Get())
      Kelvorin::SDK::Utilities::EntityUtils::StartDelayedAction(
          *manager,
          [weak = std::weak_ptr(self_)] {
            if (const auto live = weak.lock()) (*live)->LoadInterstitialNow();
          },
          delay);
    return;
  }
  LoadInterstitialNow();
}

void MediatedAdNetwork::LoadInterstitialNow() {
  // An empty `_interstitialId` switches the kind off even when an experiment unit is set.
  if (_interstitialId.empty() || !VerifyEUStatus(AdType::Interstitial, true)) return;
  const int load = StartLoad(AdType::Interstitial);
  Tessary::AdManager* manager = AdManager.Get();
  // Asked at each load, so the unit can change from one interstitial to the next. Without a
  // manager the normal unit is used.
  const bool experiment = !_interstitialIdExperiment.empty() && manager && manager->IsExperiment(AdType::Interstitial);
  const std::string& unit = experiment ? _interstitialIdExperiment : _interstitialId;
  // `FinalizeAdAndReload` clears the old interstitial before it loads, so one still held here
  // means that the load was started some other way.
  if (_interstitial) Platform::Log::Error("Previous interstitial was not destroyed!");
  AdSdk::CurrentAdSdk().LoadInterstitial(unit, GetBuilder(),
                                         LoadAnswer(AdType::Interstitial, load, &MediatedAdNetwork::_interstitial,
                                                    &MediatedAdNetwork::AttachInterstitial));
}

void MediatedAdNetwork::LoadAppOpenAd() {
  if (_appOpenId.empty() || !VerifyEUStatus(AdType::AppOpen, true)) return;
  const int load = StartLoad(AdType::AppOpen);
  AdSdk::CurrentAdSdk().LoadAppOpen(
      _appOpenId, GetBuilder(), AdSdk::ScreenOrientation::Portrait,
      LoadAnswer(AdType::AppOpen, load, &MediatedAdNetwork::_appOpenAd, &MediatedAdNetwork::AttachAppOpen));
}

void MediatedAdNetwork::LoadBanner() {
  // No retry is scheduled: with no record and no view, the next `IsReady(Banner)` calls this
  // again.
  if (_bannerId.empty() || !VerifyEUStatus(AdType::Banner, false)) return;
  StartLoad(AdType::Banner);
  _useAdaptiveAnchorBanner = RemoteConfigHelper::GetBool("UseAdaptiveAnchorBanner", true);
  AdSdk::AdSdkClient& sdk = AdSdk::CurrentAdSdk();
  const AdSdk::AdSize size =
      _useAdaptiveAnchorBanner ? sdk.PortraitAnchoredAdaptiveBannerSize(sdk.FullWidthDp()) : AdSdk::AdSize::Standard();
  const AdSdk::AdPosition position = Tessary::AdManager::GetBannerPosition() == BannerPosition::Top
                                         ? AdSdk::AdPosition::Top
                                         : AdSdk::AdPosition::Bottom;
  // A view still held would stay on screen with nobody to take it down.
  if (_bannerView) _bannerView->Destroy();
  _bannerView = sdk.CreateBannerView(_bannerId, size, position);
  // The view is stored and its callbacks attached before `LoadAd`; an answer that came inside that
  // call would otherwise find no handler or fail the check against `_bannerView`.
  AttachBanner(_bannerView);
  _bannerView->LoadAd(GetBuilder());
}

void MediatedAdNetwork::HandleOnAdLoaded(AdType type) {
  Tessary::AdData* record = Record(type);
  if (!record) return;
  record->isReady = true;
  // Read before the notification, which passes on the mediated network's name.
  ReadResponseInfo(type);
  if (Tessary::AdManager* manager = AdManager.Get())
    manager->NotifyAdLoaded(*record, GetName(), GetMediatedNetwork(type));
}

void MediatedAdNetwork::HandleBannerOnAdLoaded() {
  if (Tessary::AdData* record = Record(AdType::Banner)) record->isReady = true;
  ReadResponseInfo(AdType::Banner);
  // Only the layout update moves to the main thread; the record is already marked ready, so the
  // update sees the banner as loaded.
  OnMainThread([](MediatedAdNetwork& network) {
    if (Tessary::AdManager* manager = network.AdManager.Get()) manager->ForceUpdateBannerView();
  });
}

void MediatedAdNetwork::ReadResponseInfo(AdType type) {
  // Off unless the remote flag is set; the record then keeps the network name it was created with.
  if (!RemoteConfigHelper::GetBool("AdsReadResponseInfo", false)) return;
  Tessary::AdData* record = Record(type);
  if (!record) return;
  std::optional<AdSdk::ResponseInfo> info;
  switch (type) {
    case AdType::Rewarded:
      if (_rewardedAd) info = _rewardedAd->GetResponseInfo();
      break;
    case AdType::Interstitial:
      if (_interstitial) info = _interstitial->GetResponseInfo();
      break;
    case AdType::Banner:
      if (_bannerView) info = _bannerView->GetResponseInfo();
      break;
    case AdType::AppOpen:
      if (_appOpenAd) info = _appOpenAd->GetResponseInfo();
      break;
  }
  if (info) record->mediatedNetwork = info->MediationAdapterClassName;
}

}  // namespace Tessary
