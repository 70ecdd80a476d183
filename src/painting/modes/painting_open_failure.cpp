/*
 * Turns an exception from opening a painting into a log entry, an analytics event and a toast,
 * then clears the busy overlay and goes back to the main menu. The data may be null.
 */
#include "painting/modes/painting_open_failure.h"

#include <string>

#include "data/paintings/plonket_data.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"
#include "ui/notifications/notification_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/ui_texts.h"

namespace Tessary {
namespace {

// The pointer to member lets one null check serve both flags; without data the event says "NA", so
// that "False" still means a flag that was read.
std::string Flag(const PlonketData* data, bool PlonketData::* flag) {
  if (!data) return "NA";
  return data->*flag ? "True" : "False";
}

}  // namespace

void PaintingOpenFailure::Perform(const PlonketData* data, const std::exception& error) {
  Platform::Log::Error(std::string("failed to open painting: ") + error.what());
  Components::Managers::AppManagerAnalytics::AnalyticsEvent(
      "Error", Services::AnalyticsData{{"type", "PlonketNotLoaded"},
                                       {"message", std::string(error.what())},
                                       {"isPremade", Flag(data, &PlonketData::isPremade)},
                                       {"isGift", Flag(data, &PlonketData::isGift)}});
  NotificationPanel::ShowNotification(UiTexts::Get("Unable to load Plonket."));
  PlonketUI::BusyPanelHide();
  // Comes last, so that without a manager the failure is still reported and the overlay still
  // hidden.
  if (TessaryManager* manager = TessaryManager::Instance()) manager->ShowMainMenu(false);
}

}  // namespace Tessary
