/*
 * Turns a remote text into a permission stage and starts the tracking request that belongs to a
 * stage.
 */
#include "services/links/notification_provider.h"

#include "foundation/core/text.h"
#include "platform/log.h"
#include "services/remote_config/remote_config_helper.h"
#include "services/tracking/tracking_manager.h"

namespace Services {

RequestStage INotificationProvider::GetRequestStage(std::string_view stageKey, RequestStage defaultStage) const {
  const std::string text = Kelvorin::SDK::RemoteConfigHelper::GetString(stageKey, Engine::EnumName(defaultStage));
  if (const auto named = Engine::ParseEnum<RequestStage>(text)) return *named;
  // The number must match a stage in the table: 2 gives GateClose, while 7 matches none and goes
  // on to the error and the default.
  if (const auto number = Kelvorin::ParseInt32(text))
    for (const auto& [stage, name] : Engine::EnumNames<RequestStage>::Table)
      if (static_cast<int>(stage) == number.Value) return stage;
  Platform::Log::Error("Unsupported NotificationRequestStage: " + text);
  return defaultStage;
}

bool INotificationProvider::AskPermissionsForStage(RequestStage stage) {
  // Without a tracking manager no prompt can start, so the answer is false.
  auto* tracking = Kelvorin::SDK::Tracking::TrackingManager::Instance();
  return tracking && tracking->RequestTrackingForStage(stage);
}

}  // namespace Services
