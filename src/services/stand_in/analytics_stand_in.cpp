/*
 * Turns each analytics call into one journal entry, with the kind of call in `Call`. The
 * collection switch filters nothing here: events are written while it is off too, and carry its
 * state.
 */
#include "services/stand_in/analytics_stand_in.h"

namespace Services {

void AnalyticsStandIn::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  JournalEntry entry{.Service = "analytics", .Call = "event", .Name = std::string(name)};
  for (const AnalyticsParameter& parameter : parameters)
    std::visit([&](const auto& value) { entry.Params[parameter.Name] = value; }, parameter.Value);
  // The state at the time of the event; false until `SetAnalyticsCollectionEnabled(true)` is
  // called.
  entry.Extra["collecting"] = collecting_;
  journal_.Write(entry);
}

void AnalyticsStandIn::SetUserProperty(std::string_view name, std::string_view value) {
  JournalEntry entry{.Service = "analytics", .Call = "property", .Name = std::string(name)};
  entry.Params["value"] = value;
  journal_.Write(entry);
}

void AnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
  collecting_ = enabled;
  JournalEntry entry{.Service = "analytics", .Call = "collection", .Name = enabled ? "on" : "off"};
  journal_.Write(entry);
}

}  // namespace Services
