/*
 * Gives its object a fixed name, turns down permission requests, and passes a status received as
 * text to the waiting handlers as a number.
 */
#include "services/tracking/tracking_helper.h"

#include <cstdint>

#include "engine/core/failure.h"
#include "engine/scene/object.h"
#include "foundation/core/text.h"
#include "foundation/hooks/device_services.h"
#include "platform/log.h"

namespace Kelvorin::SDK::Tracking {

void TrackingHelper::Awake() { GetObject().SetName("TrackingHelper"); }

bool TrackingHelper::RequestIDFA(const Handler&) {
  Platform::Log::Info(Format("RequestingTrackingPermission: platform={0}", "LinuxPlayer"));
  return false;
}

void TrackingHelper::SetAuthorizationStatus(std::string_view status) {
  if (EditorMode::IsInsideEditor()) return;
  // An unset list ends the call before parsing; an empty one still has its status text checked.
  if (!Handlers) {
    Platform::Log::Info("Authorization status delegates were not set.");
    return;
  }
  const ParsedNumber<std::int32_t> parsed = ParseInt32(status);
  if (parsed.Status == NumberStatus::Format) throw Engine::FormatError("not a status: " + std::string(status));
  // "40000" fits 32 bits but exceeds 32767, so it ends here, while "abc" already failed above as a
  // format error.
  if (!parsed || parsed.Value < INT16_MIN || parsed.Value > INT16_MAX)
    throw Engine::RangeError("status out of range: " + std::string(status));
  const int value = parsed.Value;
  for (const Handler& handler : *Handlers) handler(value);
  // Cleared after the loop, so each handler hears one answer and must be added again for the next.
  Handlers->clear();
}

}  // namespace Kelvorin::SDK::Tracking
