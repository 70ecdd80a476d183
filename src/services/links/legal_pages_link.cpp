/*
 * Opens a legal page by writing a crash-log line with the link type, joining the page's relative
 * path to the hub's content folder and passing that file to the desktop; a failed opening only
 * logs a warning.
 */
#include "services/links/legal_pages_link.h"

#include "engine/assets/assets.h"
#include "platform/desktop.h"
#include "platform/log.h"
#include "services/analytics/kelvorin_analytics.h"
#include "services/runtime/service_hub.h"

namespace Services {

void LegalPagesLink::Open(std::string_view linkType, std::string_view page) {
  Kelvorin::SDK::KelvorinAnalytics::SendCrashLog("[CLT/AppManager]:  OpenPolicy ~ " + std::string(linkType));
  const std::filesystem::path file = ServiceHub::Current().Folders().Content / page;
  if (!Platform::Desktop::OpenFile(file)) Platform::Log::Warning("the page could not be opened: " + file.string());
}

}  // namespace Services
