#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_flow.h"
#include "ads/ad_network.h"
#include "ads/ad_types.h"
#include "engine/scene/handle.h"
#include "foundation/core/date_time.h"
#include "foundation/scene/singleton_component.h"
#include "services/links/ad_manager_link.h"

namespace Tessary {

class AdManagerDebugUI;
class ApplicationAdsHelper;

/// Decides when the game's ads are shown, shows them on the network that has one ready and reports each step.
///
/// Game code names the moment (`AdFlow`) and asks `ShowIfAvailable`; the game's policy, `ApplicationAdsHelper` on
/// the same object, maps flows to kinds, adds its own refusal reasons and keeps the per-flow counters. The manager
/// keeps the time gaps between ads, a rewarded allowance per period, the banner, the ad revenue and the user's EU
/// region answer. One per scene; main thread only (the networks hand their callbacks over to it).
///
/// Times: "now" is the injected wall clock in UTC; the rewarded lock-out after a failure is game time; the busy tap
/// and resume times are real time since start. Gaps are minutes unless a name says seconds.
class AdManager : public Kelvorin::SDK::SingletonComponent<AdManager> {
 public:
  using EUStat = Services::EUStat;
  using Action = std::function<void()>;

  static void Describe(Engine::Fields<AdManager>& fields);

  /// The game's ad policy, set when the manager is created.
  static inline Engine::Handle<ApplicationAdsHelper> Helper;
  /// Skips every refusal (reasons, counters, rewarded allowance).
  static inline bool DEBUG_ADS_FORCE_SHOW = false;
  /// The policy builds its networks with the ad SDK's published test units.
  static inline bool DEBUG_ADS_USE_TEST_ADS = false;
  /// The manager behaves as if there were no internet connection.
  static inline bool DEBUG_ADS_NO_INTERNET = false;

  // Tunables; most are replaced by remote values in `InitAds`.
  /// Hours after the first run before any banner.
  int AdBannerMinHours = 0;
  /// A user is new up to this many hours after the first run.
  int NewUserHoursThreshold = 8;
  /// Rewarded ads per period.
  int AdRewardedPerPeriod = 20;
  /// Earliest first interstitial after `Init` for a new user, in minutes (20 s).
  float AdInitialDelayMinutes = 0.3333333F;
  float AdRewardedPeriodMinutes = 20;
  /// Gap between the starts of two interstitials.
  float AdDelaySeconds = 50;
  /// Gap between the end of an ad and the next interstitial.
  float AdDelayFromEndSeconds = 25;
  /// The end gap after a rewarded or secondary ad.
  float AdDelayFromEndByRewarded = 0;
  /// The start gap after a rewarded ad.
  float AdDelayByRewarded = 20;
  /// The start gap after a secondary ad.
  float AdDelayBySecondary = 5;

  /// `Init` has run.
  bool IsInitialized() const { return isInitialized_; }
  /// From the start of a full-screen ad until its outcome arrives.
  bool IsPlayingAd() const { return isPlayingAd_; }
  /// The ad debug interface installed at creation; never none afterwards.
  AdManagerDebugUI* DebugUI() const { return _debugUI.Get(); }

  // Set-up (ad_manager.cpp).

  /// One-time start of the ad system, once the privacy gate is settled; later calls only record `isMature`. A
  /// network that fails while being built is passed on after the rest of the start-up has run.
  void Init(bool isMature);
  /// Reads the limits from remote configuration and re-arms the policy's counters; at `Init`, after every remote
  /// configuration outcome and on every resume.
  void InitAds();
  /// `InitAds`, then "AdSettings".
  void RemoteSettingsUpdated();
  /// Sets `DEBUG_ADS_NO_INTERNET` and raises the policy's developer alert.
  void SetDebugAdsNoInternet(bool isActive);
  /// Passes the flow to the policy's `Cancel`.
  void Cancel(AdFlow flow);
  /// Sends "AdBackupClose".
  void OnAdBackupClose();

  // Decisions (ad_manager_decisions.cpp).

  /// True when initialised and an ad could be shown for the flow now. Counters are not touched; refusal events
  /// only when asked.
  bool IsAvailable(AdFlow flow, bool sendFailureAnalytics);
  /// Initialised and the standard network is ready for the kind.
  bool IsStandardAdLoaded(AdType type);
  /// The refusal reason of the flow; empty when allowed.
  std::string GetAdNotAllowedReason(AdFlow flow, bool performChanges);
  /// The network to show the flow's ad on, or none. It may be the network of the flow's backup flow; the ad is
  /// still shown and reported for `flow`.
  IAdNetwork* GetNetworkIfAvailable(AdFlow flow, bool performChanges, bool sendFailureEvents);
  /// The network of the flow's class when it is ready for the flow's kind.
  IAdNetwork* GetReadyNetworkByFlow(AdFlow flow);
  /// As `GetNetworkIfAvailable`, for a network found (or not) and the flow's refusal reason.
  IAdNetwork* ValidateReadyNet(AdFlow flow, IAdNetwork* readyNet, const std::string& notAllowedReason,
                               bool performChanges, bool sendFailureEvents);
  /// The policy's counter step, then the rewarded allowance for rewarded flows.
  std::string RequestAdByFlowAndType(AdFlow flow, bool performChanges, IAdNetwork* readyNet);
  /// A leaky bucket of `AdRewardedPerPeriod` rewarded ads per `AdRewardedPeriodMinutes`.
  std::string RequestAdRewarded(bool modifyCounters, IAdNetwork* readyNet);
  /// Not `DEBUG_ADS_NO_INTERNET` and the platform reports a connection of any kind.
  bool IsInternetReachable() const;
  /// Remote int "AdExperiment" + kind name above 0.
  bool IsExperiment(AdType type) const;

  // Showing (ad_manager_show.cpp).

  /// Shows an ad for the flow when one is ready and allowed, and answers true; exactly one callback runs later
  /// (`Failed`: `onError`, else `onComplete`; `Skipped`: `onSkip`, else `onComplete`; `Finished`: `onComplete`).
  /// False, and no callback, when refused. A banner flow answers whether its request was accepted, with no callback.
  bool ShowIfAvailable(AdFlow flow, Action onComplete = {}, Action onError = {}, Action onSkip = {});
  /// The waiting request; nothing in the game calls it. `onUnavailable` defaults to `onComplete`.
  void TryShowAd(AdFlow flow, Action onComplete, Action onError = {}, Action onSkip = {},
                 std::optional<Action> onUnavailable = std::nullopt, bool wait = false);
  /// Starts a full-screen ad on the network.
  void FinalizeAdShow(AdFlow flow, IAdNetwork* adNetwork, Action onComplete, Action onError, Action onSkip);
  /// Minutes by which the next start gap moves after this show: shorter after rewarded and secondary ads.
  float CalculateDelayDelta(AdType type, AdFlow flow);
  /// The outcome of a full-screen ad.
  void HandleAdResult(AdFlow flow, AdResult result, IAdNetwork* net, const Action& onComplete, const Action& onError,
                      const Action& onSkip, const std::string& musicTrackId);
  static const Action* SelectResultEvent(AdResult result, const Action& onComplete, const Action& onError,
                                         const Action& onSkip);
  /// The player tapped the busy overlay while a full-screen ad played; `adPlayTime` is real seconds since start.
  void HandleBusyTapEvent(AdFlow flow, IAdNetwork* net, double adPlayTime);
  void HandleAdClick(IAdNetwork* net, AdType type, AdFlow flow);
  /// "AdShow" + kind (and the secondary network's own event).
  void AdShowEvent(AdFlow flow, IAdNetwork* net);
  /// "AdDone"; `net` may be none.
  void AdDoneEvent(AdFlow flow, IAdNetwork* net, AdResult result);
  /// The kind as analytics names it: an app-open ad counts as an interstitial.
  static AdType GetTypeForAnalytics(AdType type);

  // Banner (ad_manager_banner.cpp).

  /// Requests the banner for a banner flow; false when refused.
  bool TryShowBannerAd(AdFlow flow);
  /// Withdraws the banner request; nothing before `Init`.
  void Hide();
  /// A modal panel blocks the banner while open; nothing before `Init`.
  void OnModalPanelShowing(bool isPanelActive);
  /// The banner view is looked at again on the next frame.
  void ForceUpdateBannerView() { _lastBannerUpdateTime = -100; }
  /// Game time of the last periodic banner check; -100 asks for one on the next frame.
  double LastBannerUpdateTime() const { return _lastBannerUpdateTime; }
  void UpdateBannerView(bool sendFailureEvents);
  /// The policy's choice among the standard and secondary networks.
  IAdNetwork* GetBannerNet(bool isAdReadyRequired);
  /// The network whose banner is on screen, or none.
  IAdNetwork* ActiveBannerNet() const { return _activeBannerNet; }
  /// Pixels: the policy's margin plus the banner's height; 0 while no banner is requested.
  static int BannerHeight();
  /// `BannerHeight` when the banner sits at that edge, else 0.
  static int BannerHeightTop();
  static int BannerHeightBottom();
  /// From remote "BannerPosition", read once per process.
  static BannerPosition GetBannerPosition();
  /// Pixels: the ceiling of the smaller of 9 % of the screen's height and a 6.4th of its width.
  static int GetDefaultBannerHeight(bool ignored = false);

  // Revenue and loads (ad_manager_revenue.cpp).

  /// Any thread: reports "AdLoaded" from the main thread, a frame later.
  void NotifyAdLoaded(const AdData& data, const std::string& networkName, const std::string& mediatedName);
  /// A paid impression reported by a network; `revenue` is in `currency`.
  void RegisterImpressionRevenue(const std::string& platform, const std::string& adSource, const std::string& adUnit,
                                 AdType adType, const std::string& currency, double revenue, IAdNetwork* net);
  /// Total ad revenue in US dollars so far, stored.
  static float TotalAdRevenue();
  static void SetTotalAdRevenue(float total);
  static bool TargetReachedSent();
  static void SetTargetReachedSent(bool sent);

  // EU status (ad_manager_eu_status.cpp).

  /// The stored region answer; `Yes` also when every user counts as in the EU. Only reads.
  EUStat GetUserEUStatus() const;
  /// Remote "GDPRAsEU".
  static bool IsNonEuPrivacyConsentRequired();
  /// The policy's answer: personalised ads approved.
  bool IsGDPRPersonalizationApproved() const;
  /// Asks the region lookup when no answer is stored; a failed lookup is asked again 60 s later.
  void InitEUStatus();

  /// Forgets the process-wide state (banner request and height, banner edge, debug switches); for tests. The
  /// policy stays: the next manager sets its own.
  static void Reset();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 public:
  void OnApplicationPause(bool pauseStatus) override;

 private:
  /// The gaps in minutes, by the environment: the development scenes use short ones.
  float StartGapMinutes() const;
  float EndGapMinutes() const;
  float AppOpenEndGapMinutes() const;
  void TryActivateBannerNetwork(bool sendFailureEvents);
  void HideBanner();
  void SendEvent(std::string_view name, Services::AnalyticsData data, bool sendCountEvent = false,
                 std::optional<float> valueToSum = std::nullopt);
  std::string ClassOf(AdType type, IAdNetwork* net) const;
  bool IsSecondaryNetwork(const IAdNetwork* net) const { return net && net == _networkSecondary.get(); }
  Engine::Routine ReportAdLoaded(AdData data, std::string networkName, std::string mediatedName);
  Engine::Routine RetryEUStatus();
  /// The waiting request's search: waits up to the remote "AdLoadWait" time for a ready network when `wait` is set,
  /// then hands the network that may show, or none, to `onResult`.
  Engine::Routine GetNetworkIfAvailableAsync(AdFlow flow, bool performChanges, bool sendFailureEvents, bool wait,
                                             std::function<void(IAdNetwork*)> onResult);

  bool isInitialized_ = false;
  bool isPlayingAd_ = false;
  bool _isMature = false;
  Engine::Handle<AdManagerDebugUI> _debugUI;

  std::unique_ptr<IAdNetwork> _networkStandard, _networkSecondary, _networkCross, _networkRequestCross;
  /// The four above in that order; entries may be none.
  std::vector<IAdNetwork*> _networks;

  Kelvorin::DateTime _lastAdTime, _lastAdEndTime, _lastAdAppOpenEndTime;
  float _adDelayMinutes = 0, _adDelayFromEndMinutes = 0, _adDelayAppOpenFromEndMinutes = 0;
  /// Game seconds.
  double _nextAllowedRewardedTime = 0;
  /// Real seconds since start.
  double _lastResumeTime = 0;

  static inline bool _bannerRequested = false;
  AdFlow _bannerFlow = AdFlow::AppBanner;
  bool _bannerBlockedByPopup = false;
  IAdNetwork* _activeBannerNet = nullptr;
  /// Game seconds.
  double _lastBannerUpdateTime = 0;
  static inline int _lastBannerHeight = 0;
  static inline bool _isBannerPosLoaded = false;
  static inline BannerPosition _bannerPosition = BannerPosition::Bottom;
};

/// The application's way into `Init`.
namespace AdManagerExtensions {
inline void InitializeAsMatureUser(AdManager& manager) { manager.Init(true); }
inline void InitializeAsMinorUser(AdManager& manager) { manager.Init(false); }
}  // namespace AdManagerExtensions

}  // namespace Tessary
