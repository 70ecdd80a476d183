#pragma once

#include <string_view>

#include "foundation/core/date_time.h"

namespace Kelvorin::SDK {

/// Whether this is the first run, and when the first run was. Filled once per process by `Initialize`, which
/// `InitializeSDK::Perform` calls; before that the facts read as false and 0001-01-01.
class AppRun {
 public:
  static constexpr std::string_view LastSessionTimeKey = "lastSessionTime";
  static constexpr std::string_view FirstRunTimeKey = "FirstRunTime";

  /// True for the whole session in which "FirstRunTime" was first stored.
  static bool IsFirstRun() { return isFirstRun_; }
  /// UTC.
  static DateTime FirstRunTime() { return firstRunTime_; }
  static TimeSpan TimeSinceFirstRun() { return DateTime::UtcNow() - firstRunTime_; }

  /// Stores "FirstRunTime" (now, UTC) when absent. It reaches the disk with the next save of the settings.
  static void Initialize();
  /// From the stored end of the last session to now; about 0 when none is stored.
  static float GetHoursSinceLastSession();
  /// Sets and stores the first run's time.
  static void ForceFirstRunTime(const DateTime& value);

  /// Forgets the facts; for tests.
  static void Reset();

 private:
  static inline bool isFirstRun_ = false;
  static inline DateTime firstRunTime_;
};

}  // namespace Kelvorin::SDK
