/*
 * Writes each attribution call to the hub's journal and, after the first start, posts one
 * conversion result to the hub's answer queue. The listener from `Initialise` is looked up when
 * that answer runs, so it must be in place by then.
 */
#include "services/stand_in/attribution_stand_in.h"

#include "services/runtime/service_hub.h"

namespace Services {

void AttributionStandIn::SetDebug(bool enabled) {
  hub_.GetJournal().Write({.Service = "attribution", .Call = "debug", .Name = enabled ? "on" : "off"});
}

// The key and the id are registered as secrets before the "init" entry is written, and the entry
// itself carries neither. The listener is kept as a plain pointer: it must stay alive until the
// posted answer has run, and null means that nobody is told.
void AttributionStandIn::Initialise(std::string_view devKey, std::string_view appId, ConversionListener* listener) {
  hub_.GetJournal().AddSecret(std::string(devKey));
  hub_.GetJournal().AddSecret(std::string(appId));
  listener_ = listener;
  hub_.GetJournal().Write({.Service = "attribution", .Call = "init"});
}

// Repeated starts are journalled, but only the first one posts an answer. `started_` is never
// cleared, so a listener set after that answer has run gets none.
void AttributionStandIn::Start() {
  hub_.GetJournal().Write({.Service = "attribution", .Call = "start"});
  if (started_) return;
  started_ = true;
  hub_.Answers().Post([this] {
    if (listener_) listener_->OnConversionDataSuccess({{"status", "Organic"}});
  });
}

void AttributionStandIn::SetCurrencyCode(std::string_view code) {
  hub_.GetJournal().Write({.Service = "attribution", .Call = "currency", .Name = std::string(code)});
}

void AttributionStandIn::SendEvent(std::string_view name, const AttributionValues& values) {
  JournalEntry entry{.Service = "attribution", .Call = "event", .Name = std::string(name)};
  for (const auto& [key, value] : values) entry.Params[key] = value;
  hub_.GetJournal().Write(entry);
}

void AttributionStandIn::SetSharingFilter(const std::vector<std::string>& partners) {
  JournalEntry entry{.Service = "attribution", .Call = "sharingFilter"};
  entry.Params["partners"] = partners;
  hub_.GetJournal().Write(entry);
}

void AttributionStandIn::DisableAdvertisingIdentifiers(bool disabled) {
  // The entry states whether the identifiers are on, the reverse of the argument: `disabled` true
  // is written as "off".
  hub_.GetJournal().Write({.Service = "attribution", .Call = "advertisingIds", .Name = disabled ? "off" : "on"});
}

namespace {

// Builds the entry shared by impressions and clicks, which differ only in `call`. The campaign
// becomes the entry's name. "app" is set before the values, so a value with the key "app" replaces
// the id.
JournalEntry CrossEntry(std::string_view call, std::string_view appId, std::string_view campaign,
                        const AttributionValues& values) {
  JournalEntry entry{.Service = "attribution", .Call = std::string(call), .Name = std::string(campaign)};
  entry.Params["app"] = std::string(appId);
  for (const auto& [key, value] : values) entry.Params[key] = value;
  return entry;
}

}  // namespace

void AttributionStandIn::RecordCrossPromoteImpression(std::string_view appId, std::string_view campaign,
                                                      const AttributionValues& values) {
  hub_.GetJournal().Write(CrossEntry("crossImpression", appId, campaign, values));
}

void AttributionStandIn::AttributeAndOpenStore(std::string_view appId, std::string_view campaign,
                                               const AttributionValues& values) {
  hub_.GetJournal().Write(CrossEntry("crossClick", appId, campaign, values));
}

}  // namespace Services
