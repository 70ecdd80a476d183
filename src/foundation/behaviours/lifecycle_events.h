#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_event.h"
#include "foundation/events/public_event.h"

namespace Kelvorin {

/// Raises `EnabledEvent` when enabled and `DisabledEvent` when disabled.
class KelvorinEventTrigger : public Engine::ComponentOf<KelvorinEventTrigger> {
 public:
  static void Describe(Engine::Fields<KelvorinEventTrigger>& fields);

  Engine::SceneEvent<> EnabledEvent;
  Engine::SceneEvent<> DisabledEvent;

 protected:
  void OnEnable() override { EnabledEvent.Invoke(); }
  void OnDisable() override { DisabledEvent.Invoke(); }
};

/// Raises the scene-set event at a position, for UI elements and animation events.
class SerializedEventCaller : public Engine::ComponentOf<SerializedEventCaller> {
 public:
  static void Describe(Engine::Fields<SerializedEventCaller>& fields);

  std::vector<Engine::SceneEvent<>> events;

  /// Nothing for an index past the list.
  void CallSerializedEvent(int index);
};

/// Raises `Triggered` at the moment of its object's life that `Target` names.
class ComponentEvent : public Engine::ComponentOf<ComponentEvent> {
 public:
  enum class LifecycleType { Created = 0, FirstFrame = 1, Enabled = 2, Disabled = 3, Destroyed = 4 };

  static void Describe(Engine::Fields<ComponentEvent>& fields);

  LifecycleType Target = LifecycleType::Created;
  Extended::Common::Data::PublicEvent<> Triggered;

 protected:
  void Awake() override { Raise(LifecycleType::Created); }
  void Start() override { Raise(LifecycleType::FirstFrame); }
  void OnEnable() override { Raise(LifecycleType::Enabled); }
  void OnDisable() override { Raise(LifecycleType::Disabled); }
  void OnDestroy() override { Raise(LifecycleType::Destroyed); }

 private:
  void Raise(LifecycleType moment) {
    if (moment == Target) Triggered.Invoke();
  }
};

/// Raises `Triggered` on every frame once `Delay` real seconds have passed since it was last enabled or disabled:
/// once a frame after the delay, not once.
class ComponentTimedEvent : public Engine::ComponentOf<ComponentTimedEvent> {
 public:
  static void Describe(Engine::Fields<ComponentTimedEvent>& fields);

  /// Seconds.
  float Delay = 1;
  Extended::Common::Data::PublicEvent<> Triggered;

 protected:
  void OnEnable() override { _timeLeft = Delay; }
  void OnDisable() override { _timeLeft = Delay; }
  void Update() override;

 private:
  float _timeLeft = 0;
};

}  // namespace Kelvorin

namespace Engine {

template <>
struct EnumNames<Kelvorin::ComponentEvent::LifecycleType> {
  using E = Kelvorin::ComponentEvent::LifecycleType;
  static constexpr std::pair<E, const char*> Table[] = {{E::Created, "Created"},
                                                        {E::FirstFrame, "FirstFrame"},
                                                        {E::Enabled, "Enabled"},
                                                        {E::Disabled, "Disabled"},
                                                        {E::Destroyed, "Destroyed"}};
};

}  // namespace Engine
