/*
 * Supplies the default answers of the link: region and notification state come from stored
 * settings and remote configuration, while errors, crash messages and events go on to the log,
 * crash and analytics services. The notification provider and the routine host are function-local
 * statics, so all links that use these defaults share one of each.
 */
#include "services/links/ad_manager_link.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/app/app_manager_analytics.h"
#include "services/clients/crash_log_client.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"

namespace Services {
namespace {

/// Hosts the routines of the services while no ad manager does.
class ServicesRoutineHost : public Engine::ComponentOf<ServicesRoutineHost> {};

}  // namespace

EUStat AdManagerLink::GetUserEUStatus() const {
  // A missing answer wins over the remote flag: without "AdIsEU" the result is Waiting even if
  // "GDPRAsEU" is true. With a stored 0 that flag decides, true giving Yes and false No.
  if (!Kelvorin::SDK::KelvorinPrefs::Contains(AdIsEuKey)) return EUStat::Waiting;
  if (Kelvorin::SDK::KelvorinPrefs::Get<int>(AdIsEuKey) == 1 || IsNonEuPrivacyConsentRequired()) return EUStat::Yes;
  return EUStat::No;
}

bool AdManagerLink::IsNonEuPrivacyConsentRequired() const {
  return Kelvorin::SDK::RemoteConfigHelper::GetBool("GDPRAsEU", false);
}

bool AdManagerLink::IsNotificationRegistered() const {
  return Kelvorin::SDK::KelvorinPrefs::Get<int>("NotificationsRegistered") > 0;
}

void AdManagerLink::LogException(std::string_view message, const std::exception& error) {
  try {
    // Logged before the crash service is called, so the text is kept even if recording throws.
    // Exceptions from either step stop here, since callers report from inside their own catch
    // blocks.
    Platform::Log::Error(std::string(message) + ": " + error.what());
    ServiceHub::Current().CrashLog().RecordException(message, error.what());
  } catch (const std::exception& failure) {
    Platform::Log::Error(std::string("Caught exception in [Tessary] LogException: ") + failure.what());
  }
}

void AdManagerLink::SendToCrashAnalyticsLog(std::string_view message) {
  Kelvorin::SDK::KelvorinAnalytics::SendCrashLog(message);
}

int AdManagerLink::SendAnalyticsEvent(std::string_view name, AnalyticsData* data, bool sendCountEvent,
                                      std::optional<float> valueToSum) {
  // Stands in for null `data`, so the analytics call always gets a valid pointer; it lives until
  // that call returns.
  AnalyticsData empty;
  return static_cast<int>(Tessary::Components::Managers::AppManagerAnalytics::AnalyticsEvent(
      name, data ? data : &empty, sendCountEvent, valueToSum));
}

INotificationProvider& AdManagerLink::NotificationProvider() {
  static INotificationProvider provider;
  return provider;
}

Engine::Component& AdManagerLink::RoutineHost() {
  static Engine::Handle<ServicesRoutineHost> host;
  // Made on first use, and again whenever the handle is empty. The object must outlive scene
  // loads, or routines running on it would lose their host.
  if (!host) {
    Engine::Object& object = Engine::Object::Create("ServicesRoutineHost");
    Engine::SceneManager::KeepAcrossLoads(object);
    host = &object.AddComponent<ServicesRoutineHost>();
  }
  return *host;
}

}  // namespace Services
