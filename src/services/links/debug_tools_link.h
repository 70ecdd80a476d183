#pragma once

#include <string_view>

#include "services/links/installed_link.h"

namespace Services {

/// The developer tools the services call. The tools folder installs its own; the default only logs.
class DebugToolsLink : public InstalledLink<DebugToolsLink> {
 public:
  virtual ~DebugToolsLink() = default;
  /// Adds an alert to the debug panel and shows it.
  virtual void ShowDevAlert(std::string_view alert);
};

}  // namespace Services
