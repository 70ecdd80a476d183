/*
 * Default developer alert: writes the text to the log as a warning.
 */
#include "services/links/debug_tools_link.h"

#include <string>

#include "platform/log.h"

namespace Services {

void DebugToolsLink::ShowDevAlert(std::string_view alert) { Platform::Log::Warning("ALERT: " + std::string(alert)); }

}  // namespace Services
