#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_event.h"
#include "services/links/notification_provider.h"
#include "services/tracking/attribution_tracking.h"
#include "services/tracking/tracking_auth_status.h"

namespace Kelvorin::SDK::Tracking {

/// Install attribution: owns the client wrapper and the allow-list of events that may reach the attribution
/// service, and answers the tracking-permission questions (on this platform: always authorised, never waiting).
/// The scene's one manager is `Instance()`. Main thread only.
class TrackingManager : public Engine::ComponentOf<TrackingManager> {
 public:
  using Status = Data::TrackingAuthStatus;
  using ExtraData = std::vector<std::pair<std::string, std::string>>;

  static constexpr std::string_view IOS_TRACKING_REQUEST_MESSAGE =
      "This will allow us to optimize content to better suit your interests.";
  /// When true, analytics collection would start only with the tracking configuration's update; nothing sets it.
  static inline bool DELAY_ANALYTICS_UNTIL_TRACKING = false;
  static inline bool _trackingConfigUpdated = false;
  static inline bool _trackingConfigDetermined = false;
  /// Where click links go; no code calls for one.
  static constexpr std::string_view ClickTrackingAddress = "https://click.tessary.invalid/";

  static void Describe(Engine::Fields<TrackingManager>& fields);

  /// The registered manager, or null.
  static TrackingManager* Instance() { return instance_.Get(); }

  /// The application id and the developer keys: settings of the scene, never logged.
  std::string IOSAppId = "id6443172519";
  std::string IOSDevKey = "tsy-ios-7Qm3vR9xKp2LwN4d";
  std::string AndroidDevKey = "tsy-and-Hc8Zt5YbJf1WeS6u";
  std::string _adIdString;
  /// Raised when an authorisation status is confirmed.
  Engine::SceneEvent<Status> TrackingStatusDetermined;

  /// Events the manager looks at at all; empty until `Init`.
  static inline std::set<std::string, std::less<>> EventsAll;
  /// The events forwarded to the service.
  static inline std::set<std::string, std::less<>> EventsAttribution = {
      "GachaBuy5", "AdShowInterstitial", "AdShowRewarded", "AdShowBanner", "AdShowInterstitial20d1",
      "FirstInit", "ad_revenue",         "ad_target"};

  std::string GetDevKey() const { return AndroidDevKey; }
  /// Once: starts the client when `start`, adds `extraEvents` to the allow-list, follows remote updates.
  void Init(bool start, const std::vector<std::string>* extraEvents);
  /// After the first-run gate: the child restrictions again; the client starts only once.
  void StartMMP();
  /// Forwards an allowed event; `txId` is not used. `price` goes with a non-empty `currency`.
  static void TrackEvent(std::string_view name, std::string_view txId, double price, std::string_view currency,
                         const ExtraData* eventExtraData);
  /// Asks for tracking permission when `stage` is the configured one; always answers false.
  bool RequestTrackingForStage(Services::RequestStage stage);
  static Status GetTrackingAuthStatus() { return Status::Authorized; }
  bool RequestTracking();
  static bool IsTrackingStatusDetermined();
  /// Whether the fetched configuration holds "TrackingRequestStage".
  static bool IsTrackingRemoteConfigLoaded();
  void ConfirmAuthenticationStatus(int status);
  static void SendAuthStatusAnalytics(Status status);
  static void UpdateTrackingConfig(bool forceInitIfUnavailable);
  void SetTrackingAuthStatus(Status status);
  void DeferredDeeplinkCallback(std::string_view /*deeplinkURL*/) {}
  std::string GetTrackerClickLink(std::string_view tracker, std::string_view campaign, std::string_view adGroup,
                                  std::string_view creative) const;
  Engine::Routine TrackAttributionClick(std::string url);

  // The invite-link listener.
  void OnInviteLinkGenerated(std::string_view link);
  void OnInviteLinkGeneratedFailure(std::string_view error);
  void OnOpenStoreLinkGenerated(std::string_view link);

  bool IsInitialized() const { return _isInitialized; }
  const AttributionTracking* Attribution() const { return _attribution.get(); }

  /// The allow-lists back to their defaults; for tests.
  static void Reset();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRemoteConfigUpdated() { UpdateTrackingConfig(false); }

  static inline Engine::Handle<TrackingManager> instance_;
  bool _isInitialized = false;
  std::unique_ptr<AttributionTracking> _attribution;
};

}  // namespace Kelvorin::SDK::Tracking
