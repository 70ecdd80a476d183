/*
 * Registers the members of four event components under string names, and raises events by list
 * position or after a countdown.
 */
#include "foundation/behaviours/lifecycle_events.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace Kelvorin {

void KelvorinEventTrigger::Describe(Engine::Fields<KelvorinEventTrigger>& fields) {
  fields.Field("EnabledEvent", &KelvorinEventTrigger::EnabledEvent)
      .Field("DisabledEvent", &KelvorinEventTrigger::DisabledEvent);
}

void SerializedEventCaller::Describe(Engine::Fields<SerializedEventCaller>& fields) {
  fields.Field("events", &SerializedEventCaller::events)
      .Operation("CallSerializedEvent", &SerializedEventCaller::CallSerializedEvent);
}

void SerializedEventCaller::CallSerializedEvent(int index) {
  // A negative index is ignored too.
  if (index >= 0 && index < static_cast<int>(events.size())) events[index].Invoke();
}

void ComponentEvent::Describe(Engine::Fields<ComponentEvent>& fields) {
  fields.Field("Target", &ComponentEvent::Target).Field("Triggered", &ComponentEvent::Triggered);
}

void ComponentTimedEvent::Describe(Engine::Fields<ComponentTimedEvent>& fields) {
  fields.Field("Delay", &ComponentTimedEvent::Delay).Field("Triggered", &ComponentTimedEvent::Triggered);
}

void ComponentTimedEvent::Update() {
  // The countdown stops at or below 0 and stays there until enabling or disabling sets Delay
  // again. With Delay 1 and frames of 0.4 seconds it runs 0.6, 0.2, -0.2, so the third update is
  // the first to raise Triggered; a Delay of 0 raises it on the first.
  if (_timeLeft > 0) _timeLeft -= Engine::Time::UnscaledDeltaTime();
  if (_timeLeft <= 0) Triggered.Invoke();
}

}  // namespace Kelvorin
