/*
 * Filters game events against two static allow-lists and forwards the permitted ones to the
 * attribution client, which Init sets up through AttributionTracking. Init must come first: it
 * fills EventsAll, without which TrackEvent drops events, and it creates the wrapper that StartMMP
 * uses. A permission status, such as one from the debug panel, goes through
 * ConfirmAuthenticationStatus to analytics, the tracking configuration, the preferences and the
 * listeners. The lists and configuration flags are shared by all managers and outlive any one of
 * them.
 */
#include "services/tracking/tracking_manager.h"

#include <memory>

#include <fmt/core.h>

#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "foundation/core/text.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/clients/analytics_client.h"
#include "services/links/ad_manager_link.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"
#include "services/tracking/debug_tracking_request_panel.h"

namespace Kelvorin::SDK::Tracking {
namespace {

Services::AdManagerLink& AdHelper() { return Services::AdManagerLink::Current(); }

// Passed as the default when reading "TrackingRequestStage"; getting it back means that the key is
// absent. It must therefore differ from every real value of that setting.
constexpr std::string_view NotInConfiguration = "6425622718";

// A copy taken at start-up, before Init can add extra events, so that Reset can restore the
// original list.
const std::set<std::string, std::less<>> DefaultEventsAttribution = TrackingManager::EventsAttribution;

}  // namespace

void TrackingManager::Describe(Engine::Fields<TrackingManager>& fields) {
  fields.Field("IOSAppId", &TrackingManager::IOSAppId)
      .Field("IOSDevKey", &TrackingManager::IOSDevKey)
      .Field("AndroidDevKey", &TrackingManager::AndroidDevKey)
      .Field("TrackingStatusDetermined", &TrackingManager::TrackingStatusDetermined);
}

void TrackingManager::Awake() {
  // A second manager fails here before it can replace the registered one; waking the same manager
  // again is allowed.
  if (TrackingManager* live = Instance(); live && live != this)
    throw Engine::InvalidOperationError("Duplicate TrackingManager instance found");
  instance_ = this;
}

void TrackingManager::OnDestroy() {
  // Undoes the AddListener of Init; otherwise a later configuration update would call a destroyed
  // manager.
  RemoteConfigHelper::RemoteConfigUpdateAction.RemoveListener(this, &TrackingManager::OnRemoteConfigUpdated);
}

// Builds the attribution wrapper, merges the event lists and subscribes to configuration updates.
// With start set, a missing id throws out of the wrapper's constructor, before the lists change.
void TrackingManager::Init(bool start, const std::vector<std::string>* extraEvents) {
  if (_isInitialized) throw Engine::InvalidOperationError("Duplicate TrackingManager.Init() calls");
  AdHelper().SendToCrashAnalyticsLog("Init tracking manager");
  _attribution = std::make_unique<AttributionTracking>(IOSAppId, AndroidDevKey, true, start);
  if (extraEvents) EventsAttribution.insert(extraEvents->begin(), extraEvents->end());
  // EventsAll takes in the whole attribution list, extra events included, because TrackEvent
  // checks both lists.
  EventsAll.insert(EventsAttribution.begin(), EventsAttribution.end());
  RemoteConfigHelper::RemoteConfigUpdateAction.AddListener(this, &TrackingManager::OnRemoteConfigUpdated);
  // The static panel can keep this callback longer than the manager lives, so it holds a handle
  // and checks it on each click instead of capturing this.
  const Engine::Handle<TrackingManager> self(this);
  DebugTrackingRequestPanel::Initialize([self](int status) {
    if (TrackingManager* manager = self.Get()) manager->ConfirmAuthenticationStatus(status);
  });
  // Set last, so an exception in any step above leaves the manager uninitialised.
  _isInitialized = true;
}

void TrackingManager::StartMMP() {
  // The wrapper does not exist until Init has made it, so this check also guards the pointer used
  // below.
  if (!_isInitialized) {
    Platform::Log::Error("StartMMP called before initialization");
    return;
  }
  _attribution->StartClient();
}

void TrackingManager::TrackEvent(std::string_view name, std::string_view /*txId*/, double price,
                                 std::string_view currency, const ExtraData* eventExtraData) {
  // The outer filter: an event outside EventsAll leaves no trace, not even a log line.
  if (!EventsAll.contains(name)) return;
  AdHelper().SendToCrashAnalyticsLog("Tracking event " + std::string(name));
  Platform::Log::Info("Sending tracking event: " + std::string(name));
  Services::AttributionClient& client = Services::ServiceHub::Current().Attribution();
  // An event that is only in EventsAll has been logged by now but goes no further; the same holds
  // for all events while the client is stopped.
  if (client.IsStopped() || !EventsAttribution.contains(name)) return;
  Services::AttributionValues values;
  // Appends one value and refuses a repeated key. With a currency given, extra data that also
  // carries the revenue or quantity key therefore throws, and nothing is sent.
  const auto add = [&values](std::string key, std::string value) {
    for (const auto& [present, ignored] : values)
      if (present == key) throw Engine::ArgumentError("an item with the same key has already been added: " + key);
    values.emplace_back(std::move(key), std::move(value));
  };
  if (!currency.empty()) {
    client.SetCurrencyCode(currency);
    // Five decimals keep small advertising revenues visible: 0.0123 becomes "0.01230".
    add(std::string(Services::AttributionClient::ParameterRevenue), fmt::format("{:.5f}", price));
    add(std::string(Services::AttributionClient::ParameterQuantity), "1");
  }
  if (eventExtraData)
    for (const auto& [key, value] : *eventExtraData) add(key, value);
  client.SendEvent(name, values);
}

bool TrackingManager::RequestTrackingForStage(Services::RequestStage stage) {
  AdHelper().SendToCrashAnalyticsLog(Format("Tracking request for stage: {0}", stage));
  const Services::INotificationProvider& provider = AdHelper().NotificationProvider();
  const Services::RequestStage configured =
      provider.GetRequestStage("TrackingRequestStage", provider.GetDefaultRequestStage());
  // The last stage acts as a catch-all, asking even if the configured stage was never reported. A
  // configuration equal to the disabled stage rules out both cases.
  if (configured != provider.GetDisabledStage() && (stage == configured || stage == provider.GetLastStageForTracking()))
    RequestTracking();
  return false;
}

bool TrackingManager::RequestTracking() {
  IsTrackingStatusDetermined();
  return false;
}

bool TrackingManager::IsTrackingStatusDetermined() {
  // Disabled or not, nothing is ever asked on this platform.
  static_cast<void>(RemoteConfigHelper::GetString("TrackingRequestStage", "GateClose") == "Disabled");
  return true;
}

bool TrackingManager::IsTrackingRemoteConfigLoaded() {
  return RemoteConfigHelper::GetString("TrackingRequestStage", NotInConfiguration) != NotInConfiguration;
}

// Maps the raw number to an enumerator through the name table: 3 becomes Authorized, while an
// unlisted 7 stays Error. The steps then run in order, so listeners are told last.
void TrackingManager::ConfirmAuthenticationStatus(int status) {
  Status confirmed = Status::Error;
  for (const auto& [value, name] : Engine::EnumNames<Status>::Table)
    if (static_cast<int>(value) == status) confirmed = value;
  SendAuthStatusAnalytics(confirmed);
  UpdateTrackingConfig(false);
  SetTrackingAuthStatus(confirmed);
}

void TrackingManager::SendAuthStatusAnalytics(Status status) {
  AdHelper().SendToCrashAnalyticsLog(Format("Tracking auth handler, status: {0}", status));
  Services::AnalyticsData data{{"status", Engine::EnumName(status)}};
  AdHelper().SendAnalyticsEvent("TrackingAuth", &data, false, std::nullopt);
  // An approval sends this second event in addition to the general one above.
  if (status == Status::Authorized) AdHelper().SendAnalyticsEvent("TrackingAuthApproved", nullptr, false, std::nullopt);
}

void TrackingManager::UpdateTrackingConfig(bool /*forceInitIfUnavailable*/) {
  AdHelper().SendToCrashAnalyticsLog("Update tracking config");
  // While the delay is off, collection is not held back, so there is nothing to enable here.
  if (!DELAY_ANALYTICS_UNTIL_TRACKING) return;
  if (_trackingConfigUpdated && _trackingConfigDetermined) return;
  Platform::Log::Info(Format("UpdateTrackingConfig(). isTrackingDetermined: {0}", true));
  try {
    Services::ServiceHub::Current().Analytics().SetAnalyticsCollectionEnabled(true);
  } catch (const std::exception& error) {
    Platform::Log::Error(error.what());
  }
  // Set even when enabling failed above, so later updates do not try again until Reset clears the
  // flags.
  _trackingConfigUpdated = true;
  _trackingConfigDetermined = true;
}

void TrackingManager::SetTrackingAuthStatus(Status status) {
  // Stored before the event is raised, so a listener that reads the preference finds the new
  // status.
  KelvorinPrefs::Set<int>("TrackingAuth", static_cast<int>(status));
  TrackingStatusDetermined.Invoke(status);
}

// Joins the non-empty parts with "&". For tracker "abc", campaign "x", no ad group and creative
// "y", the address is followed by "abc?campaign=x&creative=y", plus _adIdString if that is set.
std::string TrackingManager::GetTrackerClickLink(std::string_view tracker, std::string_view campaign,
                                                 std::string_view adGroup, std::string_view creative) const {
  std::string link = std::string(ClickTrackingAddress) + std::string(tracker) + "?";
  bool first = true;
  const auto part = [&](std::string_view prefix, std::string_view value) {
    if (value.empty()) return;
    if (!first) link += "&";
    link += std::string(prefix) + std::string(value);
    first = false;
  };
  part("campaign=", campaign);
  part("adgroup=", adGroup);
  part("creative=", creative);
  // The prefix is empty because _adIdString has to bring its own key, as in "key=value".
  part("", _adIdString);
  return link;
}

Engine::Routine TrackingManager::TrackAttributionClick(std::string url) {
  struct Request {
    bool Done = false;
    Services::HttpResponse Response;
  };
  // Shared between the routine and the callback, so an answer that comes after the routine is gone
  // still has somewhere to write.
  const auto request = std::make_shared<Request>();
  Services::ServiceHub::Current().Http().Get(url, 30, [request](Services::HttpResponse response) {
    request->Response = std::move(response);
    request->Done = true;
  });
  Platform::Log::Info("WebRequest sending, URL: " + url);
  // Polls every 0.2 seconds. The logged progress is only ever 0 or 1, since the request reports
  // nothing but its end.
  while (!request->Done) {
    co_await Engine::WaitForSeconds{0.2f};
    Platform::Log::Info(Format("WebRequest downloading, progress: {0}", request->Done ? 1.0f : 0.0f));
  }
  if (!request->Response.Received)
    Platform::Log::Warning("WebRequest Error: " + request->Response.Error);
  else
    Platform::Log::Info("WebRequest complete without errors");
}

void TrackingManager::OnInviteLinkGenerated(std::string_view) {
  throw Engine::NotImplementedError("invite links are not generated here");
}

void TrackingManager::OnInviteLinkGeneratedFailure(std::string_view) {
  throw Engine::NotImplementedError("invite links are not generated here");
}

void TrackingManager::OnOpenStoreLinkGenerated(std::string_view link) { Platform::Desktop::OpenUrl(link); }

void TrackingManager::Reset() {
  // With EventsAll empty, TrackEvent forwards nothing until another Init. A manager's own
  // initialised flag is not touched, so that Init has to come from a new manager.
  EventsAll.clear();
  EventsAttribution = DefaultEventsAttribution;
  _trackingConfigUpdated = false;
  _trackingConfigDetermined = false;
}

}  // namespace Kelvorin::SDK::Tracking
