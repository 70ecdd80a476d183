#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/failure.h"
#include "engine/scene/handle.h"
#include "engine/scene/serializer.h"

namespace Engine {

/// A listener that scene data attached: an operation of a component on a target object, optionally with a constant
/// argument. `on` is its call state.
struct PersistentListener {
  Handle<Object> Target;
  /// The component's type name; empty takes the first component that has the operation.
  std::string Component;
  std::string Method;
  std::optional<Json> Argument;
  bool On = true;
};

/// Calls one persistent listener; `argument` is the event's own, or nullptr. A missing target, component or operation
/// is reported as an error of the scene data, not thrown.
void InvokePersistent(const PersistentListener& listener, const void* argument, const std::type_info* argumentType);

/// An event with at most one argument. Scene listeners run first, then code listeners in the order they were added.
///
/// Dispatch runs over a snapshot, so listeners may add or remove listeners, or raise the event again. Removal is by
/// identity (owner and member) and drops every copy. Listeners whose owner was destroyed stay inert. Copying an event
/// copies its scene listeners only.
template <class... Args>
class SceneEvent {
  static_assert(sizeof...(Args) <= 1, "an event carries at most one argument");

 public:
  using Action = std::function<void(Args...)>;

  SceneEvent() = default;
  SceneEvent(const SceneEvent& other) : persistent_(other.persistent_) {}
  SceneEvent& operator=(const SceneEvent& other) {
    persistent_ = other.persistent_;
    listeners_.clear();
    return *this;
  }
  SceneEvent(SceneEvent&&) noexcept = default;
  SceneEvent& operator=(SceneEvent&&) noexcept = default;

  /// A listener with no owner; only `RemoveAllListeners` takes it away.
  void AddListener(Action action) { listeners_.push_back({nullptr, nullptr, {}, false, std::move(action)}); }

  /// A listener that belongs to `owner`; it goes inert when the owner is destroyed.
  void AddListener(const Tracked& owner, Action action) {
    listeners_.push_back({&owner, owner.Life(), {}, false, std::move(action)});
  }

  template <class Owner>
  void AddListener(Owner* owner, void (Owner::*method)(Args...)) {
    listeners_.push_back({owner, owner->Life(), KeyOf(method), true,
                          [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }});
  }

  template <class Owner>
  void RemoveListener(Owner* owner, void (Owner::*method)(Args...)) {
    const auto key = KeyOf(method);
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner == owner && l.hasMember && l.member == key; });
  }

  /// Removes every listener that `owner` added with a callable.
  void RemoveListener(const Tracked& owner) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.owner == &owner && !l.hasMember; });
  }

  /// Removes the code listeners; scene listeners stay.
  void RemoveAllListeners() { listeners_.clear(); }

  void Invoke(Args... args) {
    const std::vector<Listener> snapshot = listeners_;
    const std::vector<PersistentListener> scene = persistent_;
    for (const PersistentListener& listener : scene) {
      if (!listener.On) continue;
      if constexpr (sizeof...(Args) == 1) {
        Guarded([&] { (InvokeWithArgument(listener, args), ...); });
      } else {
        Guarded([&] { InvokePersistent(listener, nullptr, nullptr); });
      }
    }
    for (const Listener& listener : snapshot) {
      if (listener.life && !listener.life->alive) continue;
      if (!listener.action) continue;
      Guarded([&] { listener.action(args...); });
    }
  }

  std::vector<PersistentListener>& Persistent() { return persistent_; }
  const std::vector<PersistentListener>& Persistent() const { return persistent_; }
  int ListenerCount() const { return static_cast<int>(listeners_.size()); }

 private:
  using MemberKey = std::array<char, 16>;
  struct Listener {
    const void* owner;
    std::shared_ptr<const Liveness> life;
    MemberKey member;
    bool hasMember;
    Action action;
  };

  template <class Method>
  static MemberKey KeyOf(Method method) {
    static_assert(sizeof(Method) <= sizeof(MemberKey));
    MemberKey key{};
    std::memcpy(key.data(), &method, sizeof(Method));
    return key;
  }

  template <class A>
  static void InvokeWithArgument(const PersistentListener& listener, const A& argument) {
    InvokePersistent(listener, static_cast<const void*>(&argument), &typeid(std::remove_cvref_t<A>));
  }

  std::vector<PersistentListener> persistent_;
  std::vector<Listener> listeners_;
};

/// Scene listeners read as [{"target": "Path/To/Object", "component": "Type", "method": "Name", "argument": 1}].
void ReadPersistentListeners(const Json& json, std::vector<PersistentListener>& listeners, LoadContext& context);
Json WritePersistentListeners(const std::vector<PersistentListener>& listeners);

template <class... Args>
struct Serializer<SceneEvent<Args...>> {
  static void Read(const Json& json, SceneEvent<Args...>& value, LoadContext& context) {
    ReadPersistentListeners(json, value.Persistent(), context);
  }
  static Json Write(const SceneEvent<Args...>& value) { return WritePersistentListeners(value.Persistent()); }
  static void Remap(SceneEvent<Args...>& value, const CloneMap& map) {
    for (PersistentListener& listener : value.Persistent()) Serializer<Handle<Object>>::Remap(listener.Target, map);
  }
};

}  // namespace Engine
