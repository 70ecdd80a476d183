#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "services/clients/analytics_value.h"

namespace Tessary {

/// Drops repeated ad refusals: an "AdNotReady" (or "AdNotAllowed") for a flow is sent once, and its repeats are
/// dropped until another ad event carrying the same flow has been sent. A dropped repeat is logged at most once
/// every 10 s of game time. The marks live for the process.
struct HandleDuplicatedEvent {
  static constexpr const char* _disallowedDuplicatedEvents[] = {"AdNotReady", "AdNotAllowed"};
  static constexpr double _allowedSecondsBetweenLogs = 10;
  /// (event name, "flow" value) → game time of the mark or of the last skip line.
  static inline std::map<std::pair<std::string, Services::AnalyticsValue::Variant>, double> _duplicatedEvents;

  /// True when the event is to be dropped.
  static bool Perform(std::string_view eventName, const Services::AnalyticsData& eventData);
};

namespace AdHelperExtensions {

/// "key: value, key: value" in the data's order, an empty value written "null"; empty for no data.
std::string ToStringLine(const Services::AnalyticsData* eventData);

}  // namespace AdHelperExtensions

}  // namespace Tessary
