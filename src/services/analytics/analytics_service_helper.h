#pragma once

#include <string_view>

namespace Kelvorin::SDK {

/// Switches analytics collection on, with the ad-personalisation signal that suits the player's age, and sends
/// the service's own events straight to it, uncounted.
struct AnalyticsServiceHelper {
  static inline bool IsStarted = false;

  /// Once per run: at initialisation when the privacy gate was settled earlier, else once the gate is answered.
  static void StartAnalytics();
  /// The service's standard login event, without parameters.
  static void LogEventLogin();
  /// A service event without parameters.
  static void LogEvent(std::string_view name);
};

}  // namespace Kelvorin::SDK
