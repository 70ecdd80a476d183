#pragma once

#include <functional>
#include <string_view>

#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

/// The SDK's own deep search, and its delayed action.
namespace Kelvorin::SDK::Utilities::EntityUtils {

/// The first node named `name` in hierarchy order, the start node included; null for none or an empty name.
Engine::Transform* GetDeepChild(Engine::Transform& source, std::string_view name);
Engine::Object* GetDeepChild(Engine::Object& source, std::string_view name);

/// The `T` of that first node; null when it has none, as later namesakes are not tested.
template <class T>
T* GetDeepChild(Engine::Transform& source, std::string_view name) {
  Engine::Transform* node = GetDeepChild(source, name);
  return node ? node->GetObject().GetComponent<T>() : nullptr;
}
template <class T>
T* GetDeepChild(Engine::Object& source, std::string_view name) {
  return GetDeepChild<T>(source.GetTransform(), name);
}

/// Starts on `owner` a routine that runs `action` after `delay` seconds of game time, or after one frame when
/// `delay` is 0 or less; never inside this call. It dies with the owner's object. `action` must not be empty.
Engine::RoutineHandle StartDelayedAction(Engine::Component& owner, std::function<void()> action, float delay);

template <class T>
T& DelayedActionInvoke(T& owner, std::function<void()> action, float delay) {
  StartDelayedAction(owner, std::move(action), delay);
  return owner;
}

}  // namespace Kelvorin::SDK::Utilities::EntityUtils
