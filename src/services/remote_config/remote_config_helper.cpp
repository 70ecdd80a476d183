/*
 * Brings up the shared services in order and keeps the remote configuration readable throughout.
 * Initialize reads the known keys and starts a routine that waits for the dependency check, then
 * logs the login event and begins the first fetch. The end of a fetch arrives in OnFetchComplete,
 * which activates new values on success and otherwise goes straight to UpdateRemoteData, where the
 * keys are reread and listeners told. The state is static except for the dependency status, so the
 * getters work without an instance.
 */
#include "services/remote_config/remote_config_helper.h"

#include <chrono>
#include <memory>

#include <fmt/core.h>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/log.h"
#include "services/analytics/analytics_service_helper.h"
#include "services/analytics/push_messaging_helper.h"
#include "services/links/ad_manager_link.h"
#include "services/runtime/service_hub.h"

namespace Kelvorin::SDK {
namespace {

Services::RemoteConfigClient& Client() { return Services::ServiceHub::Current().RemoteConfig(); }

// Carries the answer from the service's callback to the waiting routine. Both hold it through a
// shared pointer, and Status is written before Done, so whoever sees Done also finds the status.
struct DependencyCheck {
  bool Done = false;
  Services::DependencyStatus Status = Services::DependencyStatus::UnavailableOther;
};

}  // namespace

bool RemoteConfigHelper::EditorValidations() { return KelvorinPrefs::Get<int>("EditorValidations") > 0; }

void RemoteConfigHelper::SetEditorValidations(bool on) { KelvorinPrefs::Set<int>("EditorValidations", on ? 1 : 0); }

RemoteConfigHelper& RemoteConfigHelper::Instance() {
  static RemoteConfigHelper instance;
  return instance;
}

void RemoteConfigHelper::Initialize(const std::function<bool()>& startAnalyticsVerification,
                                    std::function<void()> onInitialized) {
  // Reading the keys first lets the getters use values that are already active, before any fetch
  // of this run.
  ReadKeys();
  if (!startAnalyticsVerification || startAnalyticsVerification()) AnalyticsServiceHelper::StartAnalytics();
  Services::AdManagerLink::Current().RoutineHost().StartRoutine(StartupRoutine(std::move(onInitialized)));
}

Engine::Routine RemoteConfigHelper::StartupRoutine(std::function<void()> onInitialized) {
  co_await Engine::WaitForNextFrame{};
  // The answer may outlive this routine when its host goes first.
  const auto check = std::make_shared<DependencyCheck>();
  Services::ServiceHub::Current().Runtime().CheckAndFixDependencies([check](Services::DependencyStatus status) {
    check->Status = status;
    check->Done = true;
  });
  co_await Engine::WaitUntil{[check] { return check->Done; }};
  dependencyStatus = check->Status;
  // Any other status ends the start-up here: IsInitialized stays false, so StartRemoteConfigFetch
  // keeps refusing and onInitialized is not called.
  if (dependencyStatus != Services::DependencyStatus::Available) {
    Platform::Log::Error(
        fmt::format("Could not resolve all Cloud dependencies: {}", Engine::EnumName(dependencyStatus)));
    co_return;
  }
  // Must be set before StartRemoteConfigFetch below, which returns false without it.
  IsInitialized = true;
  GetDefaultApp();
  if (Services::AdManagerLink::Current().IsNotificationRegistered()) PushMessagingHelper::InitializeMessaging();
  AnalyticsServiceHelper::LogEventLogin();
  StartRemoteConfigFetch();
  // The fetch has been started but need not have ended, so code that needs fresh values should
  // listen to RemoteConfigUpdateAction instead.
  if (onInitialized) onInitialized();
  Platform::Log::Info("::: Cloud Initialized :::");
}

bool RemoteConfigHelper::StartRemoteConfigFetch() {
  if (!IsInitialized || updateInProgress_) return false;
  Platform::Log::Info("StartingRemoteConfigurationFetch");
  // Set before the call, so that even a completion delivered from inside FetchAsync clears the
  // flag last; the other order could leave it set and block later fetches.
  updateInProgress_ = true;
  // The three parts add up to 60 seconds of cache expiry. The callback captures nothing and finds
  // its target through Instance().
  Client().FetchAsync(std::chrono::hours(0) + std::chrono::minutes(1) + std::chrono::seconds(0),
                      [](const Services::FetchTaskResult& task) { Instance().OnFetchComplete(task); });
  return true;
}

void RemoteConfigHelper::OnFetchComplete(const Services::FetchTaskResult& task) {
  // How the task ended is only logged; the client's fetch status below decides what happens next.
  switch (task.End) {
    case Services::FetchTaskEnd::Cancelled: Platform::Log::Info("RemoteConfig:  Fetch canceled."); break;
    case Services::FetchTaskEnd::Faulted:
      Platform::Log::Info("RemoteConfig:  Fetch encountered an error: " +
                          (task.Message.empty() ? std::string("no message") : task.Message));
      break;
    case Services::FetchTaskEnd::Completed: Platform::Log::Info("RemoteConfig:  Fetch completed successfully!"); break;
  }
  SetFetchTime();
  const Services::FetchInfo info = Client().Info();
  switch (info.Status) {
    case Services::LastFetchStatus::Success:
      Platform::Log::Info("RemoteConfig:  Remote data loaded and ready");
      // The fetch stays in progress until the activation has been handled.
      Client().ActivateAsync([](bool) {
        // Listeners run inside this call, before the success flag is stored, so during the first
        // successful fetch they still see WasFetchedOnce() as it was.
        Instance().UpdateRemoteData();
        KelvorinPrefs::Set<int>(_fetchSuccessKey, 1);
      });
      // Leaves without the UpdateRemoteData at the end, which would otherwise raise the event
      // twice and clear the in-progress flag before the activation is done.
      return;
    case Services::LastFetchStatus::Failure:
      if (info.Reason == Services::FetchFailureReason::Throttled) {
        // An end time that cannot be converted must not escape, or UpdateRemoteData would be
        // skipped and the fetch would count as running for good.
        try {
          const DateTime end = DateTime(info.ThrottledEndTime.Ticks, DateTimeKind::Utc).ToLocalTime();
          Platform::Log::Info("RemoteConfig:  Fetch throttled until " + end.ToString());
        } catch (const std::exception& error) {
          Services::AdManagerLink::Current().LogException("Caught Exception in RemoteConfigHelper.FetchComplete",
                                                          error);
        }
      } else if (info.Reason == Services::FetchFailureReason::Error) {
        Platform::Log::Info("RemoteConfig:  Fetch failed for unknown reason");
      }
      break;
    case Services::LastFetchStatus::Pending:
      Platform::Log::Info("RemoteConfig:  Latest Fetch call still pending.");
      break;
    case Services::LastFetchStatus::NoFetchYet: break;
  }
  // Failed, pending and never-fetched outcomes also refresh the keys and tell the listeners, so
  // nobody waits forever for a first answer.
  UpdateRemoteData();
}

void RemoteConfigHelper::SetFetchTime() {
  // A time that cannot be stored is only logged, so the outcome is still handled.
  try {
    KelvorinPrefs::Set<DateTime>(_fetchTimeKey, DateTime::Now());
  } catch (const std::exception& error) {
    Platform::Log::Info(std::string("cant save fetch time. ") + error.what());
  }
}

// The order matters to listeners: they find the new keys and IsRemoteConfigReady already set, but
// the fetch still counts as running, so a StartRemoteConfigFetch from a listener returns false.
void RemoteConfigHelper::UpdateRemoteData() {
  ReadKeys();
  IsRemoteConfigReady = true;
  RemoteConfigUpdateAction.Invoke();
  updateInProgress_ = false;
}

void RemoteConfigHelper::ReadKeys() {
  try {
    // The set is replaced only after the client has answered, so an exception leaves the previous
    // keys in use.
    const std::vector<std::string> keys = Client().Keys();
    remoteConfigKeys = std::set<std::string, std::less<>>(keys.begin(), keys.end());
  } catch (const std::exception& error) {
    Services::AdManagerLink::Current().LogException("Caught Exception in RemoteConfigHelper.Readkeys", error);
  }
}

// This getter and the three below look the key up in remoteConfigKeys, so a key missing from the
// last read gives the default even if the service could answer it.
std::string RemoteConfigHelper::GetString(std::string_view key, std::string_view defaultValue) {
  return RemoteConfigValueExtensions::GetValue<std::string>(remoteConfigKeys, key, std::string(defaultValue));
}
bool RemoteConfigHelper::GetBool(std::string_view key, bool defaultValue) {
  return RemoteConfigValueExtensions::GetValue<bool>(remoteConfigKeys, key, defaultValue);
}
float RemoteConfigHelper::GetFloat(std::string_view key, float defaultValue) {
  return RemoteConfigValueExtensions::GetValue<float>(remoteConfigKeys, key, defaultValue);
}
int RemoteConfigHelper::GetInt(std::string_view key, int defaultValue) {
  return RemoteConfigValueExtensions::GetValue<int>(remoteConfigKeys, key, defaultValue);
}

// None means either that no time was stored or that the stored one cannot be read back; only
// Engine::Failure is treated this way.
std::optional<DateTime> RemoteConfigHelper::GetFetchTime() {
  if (!KelvorinPrefs::Contains(_fetchTimeKey)) return std::nullopt;
  try {
    return KelvorinPrefs::Get<DateTime>(_fetchTimeKey);
  } catch (const Engine::Failure&) {
    return std::nullopt;
  }
}

bool RemoteConfigHelper::WasFetchedOnce() { return KelvorinPrefs::Get<int>(_fetchSuccessKey) > 0; }

std::string RemoteConfigHelper::GetDefaultApp() const { return Services::ServiceHub::Current().Runtime().DefaultApp(); }

// Clears what is held in memory, listeners included. The stored fetch time, success flag and
// EditorValidations setting are left as they are.
void RemoteConfigHelper::Reset() {
  RemoteConfigUpdateAction.RemoveAllListeners();
  remoteConfigKeys.clear();
  IsInitialized = false;
  IsRemoteConfigReady = false;
  updateInProgress_ = false;
  Instance().dependencyStatus = Services::DependencyStatus::UnavailableOther;
  RemoteConfigValueExtensions::validatedValues.clear();
}

}  // namespace Kelvorin::SDK
