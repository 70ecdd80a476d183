#pragma once

#include <set>
#include <string>

#include "services/clients/permissions_client.h"

namespace Services {

class ServiceHub;

/// Runtime permissions on this machine, as services.json's "device" says: the API level is "apiLevel", and a request
/// is granted when "grantPermissions" is true. A permission counts as held once a request for it was granted in this
/// run. Each request is a journal line of "device".
class PermissionsStandIn final : public PermissionsClient {
 public:
  explicit PermissionsStandIn(ServiceHub& hub) : hub_(hub) {}

  int ApiLevel() const override;
  bool HasUserAuthorizedPermission(std::string_view permission) const override;
  void RequestUserPermission(std::string permission, std::function<void(bool granted)> answered) override;

 private:
  ServiceHub& hub_;
  std::set<std::string, std::less<>> granted_;
};

}  // namespace Services
