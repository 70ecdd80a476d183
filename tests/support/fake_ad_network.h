#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ads/ad_flow.h"
#include "ads/ad_manager.h"
#include "ads/ad_network.h"
#include "ads/ad_types.h"
#include "ads/application_ads_helper.h"
#include "engine/scene/handle.h"
#include "foundation/core/date_time.h"
#include "services/clients/analytics_value.h"

namespace Platform {
class SettingsStore;
}

namespace Tessary::Testing {

class ScratchFolder;

/// An ad network whose readiness, banner height and outcomes a test sets. A full-screen ad stays on screen until
/// the test ends it with `Finish`, unless `ShowAnswers` ends it inside `Show`.
class FakeAdNetwork : public IAdNetwork {
 public:
  explicit FakeAdNetwork(std::string name = "Fake") : Name(std::move(name)) {}

  std::string Name;
  /// The kinds that have an ad loaded.
  std::set<AdType> Ready;
  /// The banner view's height in pixels once a banner is loaded.
  int Height = 0;
  AdSegment Segment = AdSegment::General;
  std::string Mediated = "Unknown";
  /// Ends every full-screen show inside the call with this outcome, as a network whose show fails at once does.
  std::optional<AdResult> ShowAnswers;

  /// Every `Show`, banners included, in order.
  std::vector<AdType> Shown;
  bool BannerVisible = false;
  int Hides = 0;
  int Refreshes = 0;
  std::vector<bool> Pauses;
  std::vector<AdType> ForcedFinishes;
  /// The completion of the last full-screen show, kept after it ran: a test calls it again as a network that
  /// reports twice would.
  std::function<void(AdResult)> LastCompletion;

  /// A full-screen ad is on screen.
  bool Playing() const { return static_cast<bool>(onComplete_); }
  /// Ends the full-screen ad on screen with `result`; nothing when none is.
  void Finish(AdResult result);
  /// The player taps the ad on screen.
  void Click();

  std::string GetName() override { return Name; }
  AdSegment GetSegment(AdType) override { return Segment; }
  std::string GetMediatedNetwork(AdType) override { return Mediated; }
  bool IsReady(AdType type) override { return Ready.contains(type); }
  void Show(AdType type, std::function<void(AdResult)> onComplete, std::function<void()> onClick) override;
  void Refresh() override { ++Refreshes; }
  void Hide(bool) override;
  void OnPause(bool pauseStatus) override { Pauses.push_back(pauseStatus); }
  int BannerHeight() override { return Ready.contains(AdType::Banner) ? Height : 0; }
  void LoadBanner() override {}
  void ForceAdFinish(AdType type) override;

 private:
  std::function<void(AdResult)> onComplete_;
  std::function<void()> onClick_;
};

/// A game policy whose answers a test sets, with every call the manager makes on it recorded. Its flow table is
/// the game's; nothing is secondary, nothing counted and nothing refused until a test says so. The first run was
/// 30 days before it was made, so the user is not new.
class FakeAdsHelper : public Engine::ComponentOf<FakeAdsHelper, ApplicationAdsHelper> {
 public:
  struct Event {
    std::string Name;
    Services::AnalyticsData Data;
    bool CountEvent = false;
    std::optional<float> ValueToSum;
  };
  struct Backup {
    std::string Reason;
    AdFlow Flow;
  };

  FakeAdsHelper();

  /// The networks handed to the manager at `Init`; they stay reachable here.
  FakeAdNetwork* Standard = nullptr;
  FakeAdNetwork* Secondary = nullptr;

  bool FirstRun = false;
  Kelvorin::DateTime FirstRunAt;
  /// The policy's own refusal of a flow.
  std::map<AdFlow, std::string> Reasons;
  /// The counter step's answer for a flow; allowed when absent.
  std::map<AdFlow, std::string> CounterReasons;
  std::set<AdFlow> SecondaryFlows;
  /// A flow refused with `Reason` continues as `Flow`.
  std::map<AdFlow, Backup> Backups;
  int Margin = 0;
  bool Personalised = true;
  std::string MusicTrack = "MenuTrack";
  /// The cross-promotion network the policy supplies at `Init`; none while unset.
  std::function<std::unique_ptr<IAdNetwork>()> MakeCrossNetwork;
  /// Flows shown on the cross-promotion network.
  std::set<AdFlow> CrossFlows;
  /// The flow the cross-promotion stands in for when a banner is refused or missing; none while unset.
  std::optional<AdFlow> CrossBannerFlow;
  std::string Package = "test.package";
  int NoInternetNotices = 0;

  /// What the manager did through the policy.
  std::vector<Event> Events;
  std::vector<std::string> CrashLines;
  std::vector<std::string> DevAlerts;
  std::vector<std::string> Exceptions;
  /// Every `FadeMusicTrack` argument: empty mutes.
  std::vector<std::string> MusicFades;
  /// The flows the manager asked the policy about, in order.
  std::vector<AdFlow> Asked;
  std::vector<bool> InitializeAdsCalls;
  /// Every counter step: the flow and whether it made changes.
  std::vector<std::pair<AdFlow, bool>> CounterSteps;
  int BannerViewUpdates = 0;
  int HeavyGraphicsOff = 0, HeavyGraphicsOn = 0;
  std::vector<AdResult> PostAdResults;
  /// The busy overlay's tap action; none while no ad plays.
  std::function<void()> BusyAction;

  /// The events named `name`, in order.
  std::vector<const Event*> Sent(const std::string& name) const;
  std::vector<std::string> EventNames() const;
  /// The text of a parameter of the last event named `name`; empty when none.
  std::string Param(const std::string& name, const std::string& key) const;

  void LogException(const std::string& message, const std::exception* exception,
                    const Engine::Object* context) override;
  std::map<AdFlow, AdType> GenerateFlowToAdMapping() override;
  bool IsFirstRun() override { return FirstRun; }
  Kelvorin::DateTime FirstRunTime() override { return FirstRunAt; }
  std::string GDPRPublisherId() override { return "pub-test"; }
  bool IsCoppaChild() override { return false; }
  bool IsNotificationRegistered() override { return false; }
  std::string CurrentMusicTrackId() override { return MusicTrack; }
  Services::INotificationProvider& NotificationProvider() override;
  void ShowNotificationNoInternet() override { ++NoInternetNotices; }
  std::string PackageName() override { return Package; }
  std::unique_ptr<IAdNetwork> GetStandardAdNetwork(bool isMature) override;
  std::unique_ptr<IAdNetwork> GetSecondaryAdNetwork(bool isMature) override;
  std::unique_ptr<IAdNetwork> GetCrossPromotionNetwork(bool) override {
    return MakeCrossNetwork ? MakeCrossNetwork() : nullptr;
  }
  std::unique_ptr<IAdNetwork> GetRequestCrossPromotionNetwork() override { return nullptr; }
  IAdNetwork* SelectBannerNetwork(IAdNetwork* main, IAdNetwork* secondary, bool isAdReadyRequired) override;
  void InitializeAds(bool isNewUser) override { InitializeAdsCalls.push_back(isNewUser); }
  void EnableHeavyGraphics() override { ++HeavyGraphicsOn; }
  void DisableHeavyGraphics() override { ++HeavyGraphicsOff; }
  void PostAdHandler(AdType, bool, bool, AdResult result) override { PostAdResults.push_back(result); }
  bool IsFlowSecondary(AdFlow flow) override { return SecondaryFlows.contains(flow); }
  bool IsFlowCrossPromo(AdFlow flow) override { return CrossFlows.contains(flow); }
  std::optional<AdFlow> GetCrossPromoAlternativeFlow(AdType type) override {
    return type == AdType::Banner ? CrossBannerFlow : std::nullopt;
  }
  bool IsFlowRequestCrossPromo(AdFlow) override { return false; }
  bool IsGDPRPersonalizationApproved() override { return Personalised; }
  std::string GetAdNotAllowedReason(AdFlow flow, bool performChanges) override;
  std::string RequestAdByFlow(AdFlow flow, bool performChanges, IAdNetwork* readyNet) override;
  AdFlow GetBackupFlow(AdFlow flow, std::string_view notAllowedReason) override;
  int GetBannerHeightMargin() override { return Margin; }
  Kelvorin::DateTime GetCrossPromoReleventStartTime() override { return Kelvorin::DateTime::UtcNow(); }
  void InitAppStateChangeEvents() override {}
  bool OnAnalyticsEvent(std::string_view eventName, Services::AnalyticsData* eventData, bool sendCountEvent,
                        std::optional<float> valueToSum) override;
  void SendToCrashAnalyticsLog(std::string_view message) override { CrashLines.emplace_back(message); }
  void OnBannerViewUpdate() override { ++BannerViewUpdates; }
  void ShowDevAlert(std::string_view alertType) override { DevAlerts.emplace_back(alertType); }
  void FadeMusicTrack(std::string_view nextTrackId) override { MusicFades.emplace_back(nextTrackId); }
  void SetBusyPanelButtonAction(std::function<void()> onClick) override { BusyAction = std::move(onClick); }

 private:
  std::unique_ptr<FakeAdNetwork> standard_, secondary_;
};

/// An ad manager over a `FakeAdsHelper` on an object "Ads", initialised unless asked otherwise. Where the test has
/// no stored settings or no service hub, it brings its own for its lifetime. Unless `askRegion`, a region answer
/// of outside the EU is stored first, so that no lookup runs. On the way out it puts the manager's process-wide
/// state back.
class FakeAds {
 public:
  explicit FakeAds(bool init = true, bool askRegion = false);
  ~FakeAds();
  FakeAds(const FakeAds&) = delete;
  FakeAds& operator=(const FakeAds&) = delete;

  AdManager& Manager() const { return *manager_; }
  FakeAdsHelper& Helper() const { return *helper_; }
  FakeAdNetwork& Standard() const { return *standard_; }
  FakeAdNetwork& Secondary() const { return *secondary_; }

  /// A remote value as the manager reads it.
  void Remote(const std::string& key, const std::string& value);
  /// Requests a banner of `height` pixels at `position` from the standard network; 0 withdraws the request.
  void ShowBanner(int height, BannerPosition position = BannerPosition::Bottom);

 private:
  std::unique_ptr<ScratchFolder> folder_;
  std::unique_ptr<Platform::SettingsStore> store_;
  bool ownsHub_ = false;
  std::map<std::string, std::string, std::less<>>* remote_ = nullptr;
  Engine::Handle<AdManager> manager_;
  Engine::Handle<FakeAdsHelper> helper_;
  FakeAdNetwork* standard_ = nullptr;
  FakeAdNetwork* secondary_ = nullptr;
};

}  // namespace Tessary::Testing
