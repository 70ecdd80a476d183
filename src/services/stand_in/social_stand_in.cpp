/*
 * Journals social calls as they are made, and posts the answer to Initialize through the hub
 * instead of giving it at once. LogAppEvent first turns its parameters into JSON with
 * ToJournalParams.
 */
#include "services/stand_in/social_stand_in.h"

#include "services/runtime/service_hub.h"

namespace Services {

namespace {

struct JsonOf {
  JournalParams operator()(std::monostate) const { return nullptr; }
  // This non-template overload beats the generic one below on an equal match, so floats are
  // widened here; a plain conversion of 0.1f to double would give 0.10000000149011612.
  JournalParams operator()(float value) const { return WidenFloat(value); }
  JournalParams operator()(const auto& value) const { return value; }
};

}  // namespace

JournalParams ToJournalParams(const AnalyticsData& data) {
  JournalParams params = JournalParams::object();
  for (const auto& [key, value] : data) params[key] = std::visit(JsonOf{}, value.Get());
  return params;
}

void SocialStandIn::Initialize(std::function<void(bool initialized)> done) {
  hub_.GetJournal().Write({.Service = "social", .Call = "initialize"});
  // The flag is captured by its shared pointer, not through this, and is set before done runs, so
  // done already finds it true.
  hub_.Answers().Post([initialized = initialized_, done = std::move(done)] {
    *initialized = true;
    if (done) done(true);
  });
}

void SocialStandIn::ActivateApp() { hub_.GetJournal().Write({.Service = "social", .Call = "activateApp"}); }

void SocialStandIn::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                const AnalyticsData& parameters) {
  JournalEntry entry{
      .Service = "social", .Call = "event", .Name = std::string(name), .Params = ToJournalParams(parameters)};
  // An absent value leaves the key out, which keeps it distinct from a given 0.
  if (valueToSum) entry.Extra["valueToSum"] = WidenFloat(*valueToSum);
  hub_.GetJournal().Write(entry);
}

}  // namespace Services
