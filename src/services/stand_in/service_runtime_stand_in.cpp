/*
 * Answers the dependency check from the settings, reading the status at the call and passing it to
 * the callback through the hub's answer queue.
 */
#include "services/stand_in/service_runtime_stand_in.h"

#include "services/runtime/service_hub.h"

namespace Services {

void ServiceRuntimeStandIn::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  const DependencyStatus status = hub_.Config().RemoteConfig.DependenciesAvailable
                                      ? DependencyStatus::Available
                                      : DependencyStatus::UnavailableMissing;
  hub_.Answers().Post([done = std::move(done), status] { done(status); });
}

}  // namespace Services
