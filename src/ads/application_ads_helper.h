#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/ad_flow.h"
#include "ads/ad_network.h"
#include "ads/ad_types.h"
#include "ads/analytics_service.h"
#include "engine/scene/component.h"
#include "foundation/core/date_time.h"

namespace Services {
class INotificationProvider;
}

namespace Tessary {

/// The part of the ad system that is particular to one game: a component on the ad manager's object, consulted by
/// the manager at fixed points. It maps flows to ad kinds, adds its own refusal reasons, keeps the per-flow
/// counters, builds the networks and routes the ad analytics. Every ad analytics event passes the duplicate filter
/// before it leaves.
class ApplicationAdsHelper : public Engine::ComponentOf<ApplicationAdsHelper>, public IAnalyticsService {
 public:
  static void Describe(Engine::Fields<ApplicationAdsHelper>& fields);

  /// Builds the flow-to-kind table; the manager calls it when it is created.
  void Initialize();
  /// The table's kind; a flow not in the table logs an error and gives `Interstitial`.
  AdType GetAdType(AdFlow flow) const;
  /// An attribution event with a price; `extra` may be empty.
  void SendTrackingEvent(std::string_view eventName, double price, std::string_view currency,
                         const std::map<std::string, std::string>& extra);

  // IAnalyticsService. A null `data` counts as empty; a repeat that the duplicate filter drops is not sent.
  bool SendAnalyticsEvent(std::string_view eventName, Services::AnalyticsData* data, bool sendCountEvent,
                          std::optional<float> valueToSum) override;
  void LogException(const std::string& message, const std::exception* exception,
                    const Engine::Object* context) override = 0;

  virtual std::map<AdFlow, AdType> GenerateFlowToAdMapping() = 0;
  virtual bool IsFirstRun() = 0;
  virtual Kelvorin::DateTime FirstRunTime() = 0;
  virtual std::string GDPRPublisherId() = 0;
  virtual bool IsCoppaChild() = 0;
  virtual bool IsNotificationRegistered() = 0;
  virtual std::string CurrentMusicTrackId() = 0;
  virtual Services::INotificationProvider& NotificationProvider() = 0;
  virtual void ShowNotificationNoInternet() = 0;
  virtual std::string PackageName() = 0;
  // The networks the manager builds at `Init` and owns from then on; none where the game has no such network.
  virtual std::unique_ptr<IAdNetwork> GetStandardAdNetwork(bool isMature) = 0;
  virtual std::unique_ptr<IAdNetwork> GetSecondaryAdNetwork(bool isMature) = 0;
  virtual std::unique_ptr<IAdNetwork> GetCrossPromotionNetwork(bool isMature) = 0;
  virtual std::unique_ptr<IAdNetwork> GetRequestCrossPromotionNetwork() = 0;
  /// The network whose banner to show, or none; both arguments may be none.
  virtual IAdNetwork* SelectBannerNetwork(IAdNetwork* main, IAdNetwork* secondary, bool isAdReadyRequired) = 0;
  virtual void InitializeAds(bool isNewUser) = 0;
  virtual void EnableHeavyGraphics() = 0;
  virtual void DisableHeavyGraphics() = 0;
  virtual void PostAdHandler(AdType type, bool isSecondary, bool isCross, AdResult result) = 0;
  virtual bool IsFlowSecondary(AdFlow flow) = 0;
  virtual bool IsFlowCrossPromo(AdFlow flow) = 0;
  virtual bool IsFlowRequestCrossPromo(AdFlow flow) = 0;
  virtual bool IsGDPRPersonalizationApproved() = 0;
  /// The game's own refusal reason; empty when allowed.
  virtual std::string GetAdNotAllowedReason(AdFlow flow, bool performChanges) = 0;
  /// The counter step of the flow; empty when allowed.
  virtual std::string RequestAdByFlow(AdFlow flow, bool performChanges, IAdNetwork* readyNet) = 0;
  virtual AdFlow GetBackupFlow(AdFlow flow, std::string_view notAllowedReason) = 0;
  virtual int GetBannerHeightMargin() = 0;
  /// None: no cross-promotion stands in for the kind.
  virtual std::optional<AdFlow> GetCrossPromoAlternativeFlow(AdType /*type*/) { return std::nullopt; }
  virtual Kelvorin::DateTime GetCrossPromoReleventStartTime() = 0;
  virtual void InitAppStateChangeEvents() = 0;
  virtual bool OnAnalyticsEvent(std::string_view eventName, Services::AnalyticsData* eventData, bool sendCountEvent,
                                std::optional<float> valueToSum) = 0;
  /// Logs "{name}:Cancelling: flow={flow} [{class}]".
  virtual void Cancel(AdFlow flow);
  virtual void SendToCrashAnalyticsLog(std::string_view message) = 0;
  virtual void OnBannerViewUpdate() = 0;
  virtual void ShowDevAlert(std::string_view /*alertType*/) {}
  /// Empty `nextTrackId`: the ad is about to play.
  virtual void FadeMusicTrack(std::string_view /*nextTrackId*/) {}
  /// The busy overlay's tap action while a full-screen ad plays; none clears it. Taken by value: overrides keep it.
  // NOLINTNEXTLINE(performance-unnecessary-value-param)
  virtual void SetBusyPanelButtonAction(std::function<void()> /*onClick*/) {}
  virtual bool IsActingAsRewarded(AdFlow /*flow*/) { return false; }

 private:
  std::map<AdFlow, AdType> _flowToAdMapping;
};

}  // namespace Tessary
