#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

// Small chaining helpers on components and scene objects; each returns its receiver.
namespace Kelvorin::Extended::Common::Extensions {

inline namespace ComponentGetExtensions {

/// The object's own active switch.
inline bool IsActiveSelf(const Engine::Component& component) { return component.GetObject().ActiveSelf(); }

}  // namespace ComponentGetExtensions

inline namespace ComponentSetExtensions {

template <std::derived_from<Engine::Component> T>
T& SetActive(T& component, bool isActive) {
  component.GetObject().SetActive(isActive);
  return component;
}

template <std::derived_from<Engine::Component> T>
T& SetName(T& component, std::string name) {
  component.GetObject().SetName(std::move(name));
  return component;
}

}  // namespace ComponentSetExtensions

inline namespace SceneObjectComponentExtensions {

/// The object's `T`, or a new one when it has none.
template <class T>
T& GetOrAddComponent(Engine::Object& source) {
  if (T* existing = source.GetComponent<T>()) return *existing;
  return source.AddComponent<T>();
}

}  // namespace SceneObjectComponentExtensions

inline namespace SceneObjectSetExtensions {

inline Engine::Object& SetActiveState(Engine::Object& entity, bool value) {
  entity.SetActive(value);
  return entity;
}

}  // namespace SceneObjectSetExtensions

inline namespace ComponentDestroyExtensions {

/// Takes the object out of its parent at once, then destroys it.
inline void DestroyOwner(Engine::Component& component) {
  Engine::Object& owner = component.GetObject();
  owner.GetTransform().SetParent(nullptr);
  Engine::Object::Destroy(owner);
}

}  // namespace ComponentDestroyExtensions

}  // namespace Kelvorin::Extended::Common::Extensions
