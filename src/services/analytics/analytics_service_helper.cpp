/*
 * Starts analytics collection and sends parameterless events, fetching the client from the service
 * hub at each use.
 */
#include "services/analytics/analytics_service_helper.h"

#include "foundation/core/text.h"
#include "platform/log.h"
#include "services/clients/analytics_client.h"
#include "services/links/ad_manager_link.h"
#include "services/runtime/service_hub.h"

namespace Kelvorin::SDK {

void AnalyticsServiceHelper::StartAnalytics() {
  const bool child = Services::AdManagerLink::Current().IsCoppaChild();
  Platform::Log::Info(Format("Starting Cloud Analytics mtr: {0}", !child));
  Services::AnalyticsClient& analytics = Services::ServiceHub::Current().Analytics();
  // Set before collection is switched on, so that the signal is in place when collecting begins.
  analytics.SetUserProperty(Services::AnalyticsClient::UserPropertyAllowAdPersonalizationSignals,
                            child ? "false" : "true");
  analytics.SetAnalyticsCollectionEnabled(true);
  // Reached when nothing above threw. The flag is not tested here, so a second call repeats every
  // step.
  IsStarted = true;
}

void AnalyticsServiceHelper::LogEventLogin() { LogEvent(Services::AnalyticsClient::EventLogin); }

void AnalyticsServiceHelper::LogEvent(std::string_view name) {
  // Goes past KelvorinAnalytics, so neither its validation nor its duplicate check applies.
  Services::ServiceHub::Current().Analytics().LogEvent(name, {});
}

}  // namespace Kelvorin::SDK
