#include "game/app/app_manager.h"

namespace Tessary {

void AppManager::InitShare(const std::string&, const std::string&, const std::string&, const std::string&,
                           AnalyticsData) {}
void AppManager::OnShareRecording(const std::string&) {}
void AppManager::RecordShareHandler(const std::string&) {}

}  // namespace Tessary
