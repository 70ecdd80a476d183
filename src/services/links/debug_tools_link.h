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
  /// At start-up: shows the debug panel when the tester stored a debug level. The default has no panel.
  virtual void ShowPanelWhenStored() {}
};

}  // namespace Services
