/*
 * Logs the wake-up line outside the template, so its header needs no logging include.
 */
#include "foundation/scene/singleton_component.h"

#include "platform/log.h"

namespace Kelvorin::Detail {

void LogWakingUp(const Engine::Component& component) {
  Platform::Log::Info(Engine::TypeName(typeid(component)) + ": WakingUp [" + component.GetObject().Name() + "]");
}

}  // namespace Kelvorin::Detail
