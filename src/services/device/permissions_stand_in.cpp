/*
 * Decides permission requests from the configuration and remembers the granted ones in a set,
 * which is what the permission check reads.
 */
#include "services/device/permissions_stand_in.h"

#include "services/runtime/service_hub.h"

namespace Services {

int PermissionsStandIn::ApiLevel() const { return hub_.Config().Device.ApiLevel; }

bool PermissionsStandIn::HasUserAuthorizedPermission(std::string_view permission) const {
  return granted_.contains(permission);
}

void PermissionsStandIn::RequestUserPermission(std::string permission, std::function<void(bool granted)> answered) {
  // Settled at the time of the request; a later change of the setting does not alter an answer
  // already posted.
  const bool granted = hub_.Config().Device.GrantPermissions;
  JournalEntry entry{.Service = "device", .Call = "permission", .Name = permission};
  entry.Params["granted"] = granted;
  hub_.GetJournal().Write(entry);
  hub_.Answers().Post([this, permission = std::move(permission), granted, answered = std::move(answered)] {
    // Recorded before the callback, so a check made inside it already finds the permission held. A
    // later refusal does not take it away.
    if (granted) granted_.insert(permission);
    if (answered) answered(granted);
  });
}

}  // namespace Services
