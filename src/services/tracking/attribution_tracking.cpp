/*
 * Hands the ids and itself to the hub's attribution client on construction, then starts that
 * client there or on a later StartClient call. StartClient checks the ids and, for a child,
 * applies the sharing restrictions before the client starts.
 */
#include "services/tracking/attribution_tracking.h"

#include "engine/core/failure.h"
#include "foundation/core/text.h"
#include "platform/log.h"
#include "services/links/ad_manager_link.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/runtime/service_hub.h"

namespace Kelvorin::SDK::Tracking {
namespace {

Services::AttributionClient& Client() { return Services::ServiceHub::Current().Attribution(); }

}  // namespace

AttributionTracking::AttributionTracking(std::string appId, std::string devKey, bool /*thirdFlag*/, bool start)
    : appId_(std::move(appId)), devKey_(std::move(devKey)) {
  Client().SetDebug(false);
  // The client receives this as its listener, so the object must keep its address for as long as
  // the client may call it.
  Client().Initialise(devKey_, appId_, this);
  if (start) StartClient();
}

void AttributionTracking::ValidateIds() const {
  if (appId_.empty()) throw Engine::ArgumentError("AttributionTracking: ios application id is missing!");
  if (devKey_.empty()) throw Engine::ArgumentError("AttributionTracking: devkey field is missing!");
}

void AttributionTracking::StartClient() {
  ValidateIds();
  const bool child = Services::AdManagerLink::Current().IsCoppaChild();
  if (child) {
    // Trimming makes a setting of blanks alone count as no filter.
    const std::string filter(TrimWhitespace(RemoteConfigHelper::GetString("MmpShareFilter", "")));
    if (!filter.empty()) Client().SetSharingFilter({filter});
    Client().DisableAdvertisingIdentifiers(true);
  }
  // The restrictions come before this check so that a repeated call applies them again without a
  // second start.
  if (started_) return;
  Platform::Log::Info(Format("Starting attribution mtr: {0}", !child));
  Client().Start();
  started_ = true;
}

}  // namespace Kelvorin::SDK::Tracking
