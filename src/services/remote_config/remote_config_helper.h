#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/scene_event.h"
#include "foundation/core/date_time.h"
#include "services/clients/remote_config_client.h"
#include "services/clients/service_runtime.h"
#include "services/remote_config/remote_config_value_extensions.h"

namespace Engine {
class Routine;
}

namespace Kelvorin::SDK {

/// Starts the services that analytics, remote configuration and push share, and owns remote configuration. Every
/// tunable value is read through the four typed getters with the call site's default; none is registered with the
/// service. Values are fetched once the services have started and again on every resume, with a cache expiry of one
/// minute; every fetch outcome, failed ones included, raises `RemoteConfigUpdateAction` once. Main thread only.
class RemoteConfigHelper {
 public:
  static constexpr std::string_view _fetchTimeKey = "RemoteConfigFetchTime";
  static constexpr std::string_view _fetchSuccessKey = "RemoteConfigFetchSuccess";

  /// Raised after every fetch outcome.
  static inline Engine::SceneEvent<> RemoteConfigUpdateAction;

  /// Keys of the service's active configuration, as last read.
  static inline std::set<std::string, std::less<>> remoteConfigKeys;
  /// The services passed their dependency check.
  static inline bool IsInitialized = false;
  /// Set by the first fetch outcome of any kind; never cleared while the process lives.
  static inline bool IsRemoteConfigReady = false;
  static bool IsRemoteConfigUpdateInProgress() { return updateInProgress_; }

  /// The stored int "EditorValidations" > 0.
  static bool EditorValidations();
  static void SetEditorValidations(bool on);

  /// Made on first use.
  static RemoteConfigHelper& Instance();

  /// Called once, when the app manager is created. Reads the key set; starts analytics collection at once when
  /// `startAnalyticsVerification` is absent or answers true; then starts the start-up routine on the ad manager.
  void Initialize(const std::function<bool()>& startAnalyticsVerification = {},
                  std::function<void()> onInitialized = {});
  /// Starts a fetch unless the services are not initialised or one is running; true when it started.
  bool StartRemoteConfigFetch();

  // Callable at any time, also before the first fetch; never fail.
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);
  static float GetFloat(std::string_view key, float defaultValue);
  /// A value beyond 32 bits gives its low 32 bits.
  static int GetInt(std::string_view key, int defaultValue);

  /// The stored "RemoteConfigFetchTime", local time of the last fetch outcome; none before the first.
  static std::optional<DateTime> GetFetchTime();
  /// Stored "RemoteConfigFetchSuccess" > 0.
  static bool WasFetchedOnce();
  std::string GetDefaultApp() const;

  Services::DependencyStatus dependencyStatus = Services::DependencyStatus::UnavailableOther;

  /// Forgets everything; for tests.
  static void Reset();

 private:
  Engine::Routine StartupRoutine(std::function<void()> onInitialized);
  void OnFetchComplete(const Services::FetchTaskResult& task);
  void UpdateRemoteData();
  static void ReadKeys();
  static void SetFetchTime();

  static inline bool updateInProgress_ = false;
};

}  // namespace Kelvorin::SDK
