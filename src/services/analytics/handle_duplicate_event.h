#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "services/clients/analytics_value.h"

namespace Kelvorin::SDK {

/// Drops a repeated ad-refusal event: a second "AdNotReady" for the same "flow" is skipped until an "AdNotAllowed"
/// for that flow was sent, and the other way round; any other event of that flow clears both marks. The marks live
/// in memory, timed on the game clock.
struct HandleDuplicateEvent {
  static inline const std::vector<std::string> _disallowedDuplicatedEvents = {"AdNotReady", "AdNotAllowed"};
  static constexpr double _allowedTimeBetweenEvents = 10;
  /// (event name, "flow" value) → game time of the last mark or skip line. Flows of different types differ.
  static inline std::map<std::pair<std::string, Services::AnalyticsValue::Variant>, double> _duplicatedEvents;

  /// True when the event is to be skipped.
  static bool Perform(std::string_view eventName, const Services::AnalyticsData& eventData);
  static void LogSkipped(std::string_view eventName, const Services::AnalyticsData& eventData);
};

}  // namespace Kelvorin::SDK
