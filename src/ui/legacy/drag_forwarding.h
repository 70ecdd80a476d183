#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system_handlers.h"

namespace Tessary::DragForwarding {

/// Hands `data` to every enabled component of `I` on `target` but `skip`, in component order, while `target` is
/// active: the event system itself hands an event to one component only.
template <class I, class Method>
void Send(Engine::Object* target, Method method, const Engine::PointerEventData& data,
          const Engine::Component* skip = nullptr) {
  if (!target || !target->ActiveInHierarchy()) return;
  for (Engine::Component* component : target->GetComponents<Engine::Component>()) {
    if (component == skip || !component->Enabled()) continue;
    if (auto* handler = dynamic_cast<I*>(component)) (handler->*method)(data);
  }
}

}  // namespace Tessary::DragForwarding
