#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_network.h"
#include "ads/ad_types.h"
#include "ads/sdk/ad_request.h"
#include "ads/sdk/ad_sdk.h"
#include "ads/sdk/ad_values.h"
#include "ads/sdk/request_configuration.h"
#include "engine/routines/routine.h"
#include "engine/scene/handle.h"
#include "foundation/core/date_time.h"

namespace Tessary {

class AdManager;

namespace AdSdk {
class AppOpenAd;
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace AdSdk

/// The ad network over the mobile ad SDK and its mediation partners. Each object loads one ad of each kind it has
/// a unit for, keeps that kind's state in one `AdData` record, shows it on request, turns the SDK's callbacks into
/// one outcome per show, and reloads after every show, failure or expiry. Loads and paid impressions are reported
/// to the ad manager, which also hosts this object's routines and delayed actions.
///
/// The SDK starts once per process, with the audience, the child-directed flag, the content rating and the privacy
/// consent passed to it and to the partners first; every request carries "npa" = "1" while personalised ads are
/// not approved. SDK callbacks may arrive on any thread: they only touch the records and the held ads, and hand all
/// else to the main thread. A callback of an ad that is no longer held (dropped by a forced finish, an expiry or a
/// newer load) is ignored, so a late close completes nothing twice.
class MediatedAdNetwork final : public IAdNetwork {
 public:
  /// The ad units; an empty one switches that kind off.
  MediatedAdNetwork(bool isMature, float loadDelay, std::string appId, std::string interstitialId,
                    std::string interstitialIdExperiment, std::string rewardedId, std::string bannerId,
                    std::string appOpenId);
  /// The SDK's test units for every kind (the interstitial one also as the experiment unit).
  MediatedAdNetwork(bool isMature, float loadDelay, std::string appId);
  ~MediatedAdNetwork() override;
  MediatedAdNetwork(const MediatedAdNetwork&) = delete;
  MediatedAdNetwork& operator=(const MediatedAdNetwork&) = delete;

  // IAdNetwork.
  std::string GetName() override { return "Mediation"; }
  AdSegment GetSegment(AdType type) override;
  std::string GetMediatedNetwork(AdType type) override;
  bool IsReady(AdType type) override;
  /// `onClick` is never called: the SDK reports no clicks to the game.
  void Show(AdType type, std::function<void(AdResult)> onComplete, std::function<void()> onClick) override;
  /// The expiry check.
  void Refresh() override;
  void Hide(bool logError) override;
  void OnPause(bool /*pauseStatus*/) override {}
  int BannerHeight() override;
  void LoadBanner() override;
  void ForceAdFinish(AdType type) override;

  /// Starts the SDK once per process; `onComplete` runs once it has started (at once when it has). Completions
  /// asked for while it starts wait in order.
  static void InitNetwork(bool isMature, std::function<void()> onComplete);
  /// The request configuration for the audience: a minor gets the child-directed tag and rating G; a mature user
  /// the rating of remote "AdsMtrContentRating" (G, PG, T or MA; anything else is G, with an error log).
  static AdSdk::RequestConfiguration SetAudienceCoppaCompliance(bool isMature);
  /// Tells the five mediation partners whether personalised ads are approved, until the EU status is known; the
  /// call after it is known is the last.
  static void SetMediationGDPRConsent();
  /// A new request, with "npa" = "1" unless personalised ads are approved.
  static AdSdk::AdRequest GetBuilder();

  /// Whether a load of `type` may go ahead: the EU status is known, or 10 s have passed since construction. If not,
  /// the kind's result is `Failed` and, with `reload`, the load is tried again 10 s later.
  bool VerifyEUStatus(AdType type, bool reload);
  void LoadRewarded();
  void LoadInterstitial();
  void LoadAppOpenAd();
  /// Not shown by this object yet, or last shown 2 hours or more ago.
  bool IsFirstShow(AdType type) const;

  /// A routine on the manager: one frame, then `delay` seconds of game time when above 0.1, then
  /// `FinalizeAdAndReload`. It does nothing when the kind was finalised in the meantime.
  void DelayedFinalizeAdAndReload(AdType type, float delay);
  /// Runs the kind's completion once with its result, then drops its ad and loads the next (a banner is reloaded
  /// by the manager's next `IsReady(Banner)`).
  void FinalizeAdAndReload(AdType type);

  /// The kind's record; null when no load has started. For the debug panel and tests.
  const Tessary::AdData* FindAdData(AdType type) const;

  /// Forgets the SDK's start and the consent sent; for tests.
  static void ResetProcessState();

 private:
  void Init(bool isMature, float loadDelay);
  Tessary::AdData* Record(AdType type);
  void LoadRewardedNow();
  void LoadInterstitialNow();
  void AttachInterstitial(const std::shared_ptr<AdSdk::InterstitialAd>& ad);
  void AttachRewarded(const std::shared_ptr<AdSdk::RewardedAd>& ad);
  void AttachAppOpen(const std::shared_ptr<AdSdk::AppOpenAd>& ad);
  /// The answer to a load of `type`: a stale answer destroys its ad; a failure is reported; a loaded ad is kept in
  /// `slot`, marked as the first showing when it is, attached and reported.
  template <class Ad>
  AdSdk::LoadDone<Ad> LoadAnswer(AdType type, int load, std::shared_ptr<Ad> MediatedAdNetwork::* slot,
                                 void (MediatedAdNetwork::*attach)(const std::shared_ptr<Ad>&));
  void AttachBanner(const std::shared_ptr<AdSdk::BannerView>& view);
  /// A fresh record for a load of `type`; the load's number, against which its answer is checked.
  int StartLoad(AdType type);
  /// Whether `load` is still the kind's latest load, its record in place.
  bool IsCurrentLoad(AdType type, int load) const;
  /// `DelayedFinalizeAdAndReload` as asked for when the kind had been finalised `generation` times.
  void StartFinalize(AdType type, float delay, int generation);
  void HandleOnAdLoaded(AdType type);
  void HandleBannerOnAdLoaded();
  void HandleOnAdFailed(AdType type, std::string message);
  void HandleOnAdClosed(AdType type);
  void HandleRewardedAdClosed();
  void HandleRewardedEarnedReward();
  void HandlePaidEvent(AdSdk::AdValue value, AdType type);
  void ReadResponseInfo(AdType type);
  /// Runs `action` on the main thread while this object lives.
  void OnMainThread(std::function<void(MediatedAdNetwork&)> action);

  static void NetworkInitCallback();
  static Engine::Routine DelayedFinalizeRoutine(std::weak_ptr<MediatedAdNetwork*> self, AdType type, float delay,
                                                int generation);

  static inline bool _isFinalConsentStatusSent = false;
  static inline std::vector<std::function<void()>> _onInitNetwork;
  static inline bool _networkInitCalled = false;
  static inline bool _networkReady = false;

  bool _useAdaptiveAnchorBanner = true;
  /// Stored; nothing reads it.
  std::string _appId;
  std::string _interstitialId;
  std::string _bannerId;
  std::string _rewardedId;
  std::string _appOpenId;
  std::string _interstitialIdExperiment;
  std::shared_ptr<AdSdk::BannerView> _bannerView;
  std::shared_ptr<AdSdk::InterstitialAd> _interstitial;
  std::shared_ptr<AdSdk::RewardedAd> _rewardedAd;
  std::shared_ptr<AdSdk::AppOpenAd> _appOpenAd;
  /// The record of each kind whose load has started.
  std::map<AdType, Tessary::AdData> AdData;
  /// When this object last showed each kind.
  std::map<AdType, Kelvorin::DateTime> _showTimes;
  /// Counts the finalisations of each kind, so that a finalisation scheduled before another one lapses.
  std::map<AdType, int> finalized_;
  /// Counts the loads of each kind; an answer to an older load is dropped.
  std::map<AdType, int> loads_;
  /// The manager at construction: the host of this object's routines and delayed actions.
  Engine::Handle<Tessary::AdManager> AdManager;
  /// Construction time.
  Kelvorin::DateTime _loadTime;
  /// Expires with this object, so that work handed to the main thread finds it gone.
  std::shared_ptr<MediatedAdNetwork*> self_;
};

/// The first mediation partner's creative debugger.
struct MediationNetworkUtils {
  /// The native class of the first partner that receives "setCreativeDebuggerEnabled".
  static constexpr std::string_view NativeBridgeClass = "app.tessary.ads.MeadowBridge";
  static void SetCreativeDebuggerEnabled(bool enabled);
};

/// The partners' own settings; the manager calls `Init` once, and nothing needs doing on this platform.
struct PartnerAdsSettings {
  static void Init() {}
};

}  // namespace Tessary
