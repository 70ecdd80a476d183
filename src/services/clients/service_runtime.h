#pragma once

#include <functional>
#include <string>

namespace Services {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailableOther
};

std::string_view NameOf(DependencyStatus status);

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
