#pragma once

#include "services/clients/service_runtime.h"

namespace Services {

class ServiceHub;

/// The shared runtime on this machine: the dependency check answers on a later frame, as services.json's
/// "remoteConfig.dependencies" says ("available" unless told "missing").
class ServiceRuntimeStandIn final : public ServiceRuntime {
 public:
  explicit ServiceRuntimeStandIn(ServiceHub& hub) : hub_(hub) {}
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  std::string DefaultApp() const override { return "[DEFAULT]"; }

 private:
  ServiceHub& hub_;
};

}  // namespace Services
