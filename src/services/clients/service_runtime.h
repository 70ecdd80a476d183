#pragma once

#include <functional>
#include <string>

#include "engine/scene/enum_names.h"

namespace Services {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailableOther
};

/// The runtime shared by the analytics, remote-configuration and push clients.
class ServiceRuntime {
 public:
  virtual ~ServiceRuntime() = default;
  /// Checks, and where it can fixes, what the clients need. Answers once, on the main thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  /// The name of the default app instance the clients belong to.
  virtual std::string DefaultApp() const = 0;
};

}  // namespace Services

namespace Engine {
template <>
struct EnumNames<Services::DependencyStatus> {
  using E = Services::DependencyStatus;
  static constexpr std::pair<E, const char*> Table[] = {{E::Available, "Available"},
                                                        {E::UnavailableDisabled, "UnavailableDisabled"},
                                                        {E::UnavailableInvalid, "UnavailableInvalid"},
                                                        {E::UnavailableMissing, "UnavailableMissing"},
                                                        {E::UnavailableOther, "UnavailableOther"}};
};
}  // namespace Engine
