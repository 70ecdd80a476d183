#pragma once

#include "engine/scene/scene_event.h"

namespace Kelvorin::Extended::Common::Data {

/// A component's published event with no argument (`PublicEvent<>`) or one (`PublicEvent<bool>`). Components hold
/// them as described fields, so they exist from the component's creation and scene data may attach listeners.
///
/// `Raised` holds the listeners: scene listeners, each with its call state, run first, then code listeners in the
/// order added. Removal is by owner and member, and takes every copy.
template <class... Args>
class PublicEvent {
 public:
  using Action = typename Engine::SceneEvent<Args...>::Action;

  Engine::SceneEvent<Args...> Raised;

  template <class Owner>
  void AddListener(Owner* owner, void (Owner::*method)(Args...)) {
    Raised.AddListener(owner, method);
  }
  template <class Owner>
  void RemoveListener(Owner* owner, void (Owner::*method)(Args...)) {
    Raised.RemoveListener(owner, method);
  }
  /// A callable that belongs to `owner`: inert once the owner is destroyed; `RemoveListener(owner)` takes it away.
  void AddListener(const Engine::Tracked& owner, Action action) { Raised.AddListener(owner, std::move(action)); }
  void RemoveListener(const Engine::Tracked& owner) { Raised.RemoveListener(owner); }
  /// A callable without an owner; only `RemoveAllListeners` takes it away.
  void AddListener(Action action) { Raised.AddListener(std::move(action)); }

  /// The code listeners go; scene listeners stay.
  void RemoveAllListeners() { Raised.RemoveAllListeners(); }

  void Invoke(Args... args) { Raised.Invoke(std::forward<Args>(args)...); }
};

}  // namespace Kelvorin::Extended::Common::Data

namespace Engine {

/// Scene data writes an event's scene listeners as a list, or as {"Raised": [...]}.
template <class... Args>
struct Serializer<Kelvorin::Extended::Common::Data::PublicEvent<Args...>> {
  using Event = Kelvorin::Extended::Common::Data::PublicEvent<Args...>;
  static void Read(const Json& json, Event& value, LoadContext& context) {
    const Json& listeners = json.is_object() && json.contains("Raised") ? json["Raised"] : json;
    Serializer<SceneEvent<Args...>>::Read(listeners, value.Raised, context);
  }
  static Json Write(const Event& value) { return Serializer<SceneEvent<Args...>>::Write(value.Raised); }
  static void Remap(Event& value, const CloneMap& map) { Serializer<SceneEvent<Args...>>::Remap(value.Raised, map); }
};

}  // namespace Engine
