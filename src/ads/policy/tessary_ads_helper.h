#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/application_ads_helper.h"
#include "engine/routines/routine.h"

namespace Tessary {

struct AdUnits;

/// This game's ad policy, on the ad manager's object. It maps every flow to its kind, keeps a countdown per
/// interstitial flow in the stored settings (re-armed at start, after each remote update and on every resume), adds
/// the game's refusal reasons (onboarding not finished, banner switched off remotely, the retired flow), names the
/// secondary and backup flows, builds the standard and the secondary network from the shipped ad units, keeps the
/// layout in step with the banner, silences the music while a full-screen ad plays and lends the busy overlay's tap
/// to the manager.
///
/// One source per duty: tessary_ads_helper.cpp (creation, the game's facts, networks, analytics),
/// tessary_ads_helper_counters.cpp (the per-flow counters), tessary_ads_helper_flows.cpp (flow table, refusals,
/// secondary and backup flows), tessary_ads_helper_screen.cpp (banner margin and refresh, music, busy overlay).
class TessaryAdsHelper : public Engine::ComponentOf<TessaryAdsHelper, ApplicationAdsHelper> {
 public:
  static void Describe(Engine::Fields<TessaryAdsHelper>& fields);

  /// The track id `CurrentMusicTrackId` gives while no music source plays: not empty, so that the music comes back
  /// after the ad although nothing was playing when it started.
  static constexpr std::string_view NoMusicTrackId = "NoMusic";

  // The network's identities, read from `Units` (or the shipped asset) when first needed.
  std::string NETWORK_PUBLISHER_ID;
  std::string NETWORK_APP_ID;
  std::string NETWORK_INTERSTITIAL_ID;
  std::string NETWORK_INTERSTITIAL_ID_EXPERIMENT;
  std::string NETWORK_INTERSTITIAL_SECONDARY_ID;
  std::string NETWORK_BANNER_ID;
  std::string NETWORK_REWARDED_ID;
  std::string NETWORK_PACKAGE_NAME;

  /// The ad units asset of the scene; none reads the shipped one.
  std::shared_ptr<AdUnits> Units;

  /// The counter caps of the interstitial flows, in the order the counters are re-armed.
  std::vector<std::pair<AdFlow, int>> FlowToMaxDef;
  /// Remote "AdBannerShowPlay", read at every re-arm.
  bool _adBannerShowPlay = true;

  TessaryAdsHelper();

  // The stored counter of a flow; dormant accessors besides the counter step.
  static int GetCounter(AdFlow flow);
  static void SetCounter(AdFlow flow, int value);
  static bool HasCounter(AdFlow flow);
  /// The flow's played key above 0: its counter was advanced at least once.
  static bool GetPlayed(AdFlow flow);
  static void SetPlayed(AdFlow flow);
  /// "Ad" + flow name + "Counter", then "Max" when `max`, then "Played" when `played`.
  static std::string GetFlowKey(AdFlow flow, bool max, bool played);
  /// The flow's remote maximum, `defaultValue` when the remote key is absent.
  static int GetFlowMax(AdFlow flow, int defaultValue);
  /// The counter step of an interstitial flow: empty (allowed) when the counter stood at 1, else "counter_" + the
  /// flow's name. With `modifyCounters` it counts down, or restarts from the flow's remote maximum, except that a
  /// counter at 1 with no network ready is kept.
  std::string RequestAdInterstitial(AdFlow flow, bool modifyCounters, IAdNetwork* readyNet);
  /// The cap of the flow in `FlowToMaxDef`; none for a flow outside it.
  std::optional<int> FlowCap(AdFlow flow) const;

  /// Dormant: the banner edge of older builds.
  static BannerPosition GetBannerPosition() { return BannerPosition::Bottom; }
  /// Dormant: flows that behave like a rewarded ad.
  static bool IsRewardedBehavior(AdFlow flow) { return flow == AdFlow::UnlockElementInter; }
  /// Dormant: the remote switches as event parameters, at most eight counter maxima.
  void UpdateRemoteSettingsParams(std::map<std::string, std::string>& eventParams) const;

  // ApplicationAdsHelper.
  void LogException(const std::string& message, const std::exception* exception,
                    const Engine::Object* context) override;
  std::map<AdFlow, AdType> GenerateFlowToAdMapping() override;
  bool IsFirstRun() override;
  Kelvorin::DateTime FirstRunTime() override;
  std::string GDPRPublisherId() override;
  bool IsCoppaChild() override { return false; }
  bool IsNotificationRegistered() override;
  std::string CurrentMusicTrackId() override;
  Services::INotificationProvider& NotificationProvider() override;
  void ShowNotificationNoInternet() override;
  std::string PackageName() override;
  std::unique_ptr<IAdNetwork> GetStandardAdNetwork(bool isMature) override;
  std::unique_ptr<IAdNetwork> GetSecondaryAdNetwork(bool isMature) override;
  std::unique_ptr<IAdNetwork> GetCrossPromotionNetwork(bool /*isMature*/) override { return nullptr; }
  std::unique_ptr<IAdNetwork> GetRequestCrossPromotionNetwork() override { return nullptr; }
  IAdNetwork* SelectBannerNetwork(IAdNetwork* main, IAdNetwork* secondary, bool isAdReadyRequired) override;
  void InitializeAds(bool isNewUser) override;
  void EnableHeavyGraphics() override {}
  void DisableHeavyGraphics() override {}
  void PostAdHandler(AdType /*type*/, bool /*isSecondary*/, bool /*isCross*/, AdResult /*result*/) override {}
  bool IsFlowSecondary(AdFlow flow) override;
  bool IsFlowCrossPromo(AdFlow /*flow*/) override { return false; }
  bool IsFlowRequestCrossPromo(AdFlow /*flow*/) override { return false; }
  bool IsGDPRPersonalizationApproved() override;
  std::string GetAdNotAllowedReason(AdFlow flow, bool performChanges) override;
  std::string RequestAdByFlow(AdFlow flow, bool performChanges, IAdNetwork* readyNet) override;
  AdFlow GetBackupFlow(AdFlow flow, std::string_view notAllowedReason) override;
  int GetBannerHeightMargin() override;
  Kelvorin::DateTime GetCrossPromoReleventStartTime() override;
  void InitAppStateChangeEvents() override {}
  bool OnAnalyticsEvent(std::string_view eventName, Services::AnalyticsData* eventData, bool sendCountEvent,
                        std::optional<float> valueToSum) override;
  void SendToCrashAnalyticsLog(std::string_view message) override;
  /// Starts the layout refresh: the safe-area resizers, the main interface's banner place, and a frame later the
  /// onboarding finger.
  void OnBannerViewUpdate() override;
  /// Empty `nextTrackId` silences the music, but only while an ad is playing; any other id brings it back.
  void FadeMusicTrack(std::string_view nextTrackId) override;
  void SetBusyPanelButtonAction(std::function<void()> onClick) override;

  /// The banner margin in screen pixels for a screen width and the root canvas's reference width: 12 canvas
  /// units, truncated toward zero; 0 for a reference width that is not above 0.
  static int BannerHeightMargin(int screenWidth, float referenceWidth);
  /// Whether `flowName` is listed in `secondaryFlows`: names split at commas, blanks around each trimmed, compared
  /// exactly.
  static bool IsListedFlow(std::string_view secondaryFlows, std::string_view flowName);

 private:
  /// The network identities from `Units`, or from the shipped asset; an asset that cannot be read leaves them
  /// empty (no unit: nothing loads) and logs why.
  void ReadUnits();
  Engine::Routine BannerViewUpdateRoutine();

  bool unitsRead_ = false;
};

}  // namespace Tessary
