#pragma once

#include <string_view>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/type_name.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Engine {
class RectTransform;
class Image;
class CanvasGroup;
}  // namespace Engine

// Named-child searches over a node's subtree in hierarchy order: a node before its children, children in order.
// Names compare as exact texts. Inactive nodes count.
namespace Kelvorin::Extended::Common::Extensions {

inline namespace TransformHierarchyExtensions {

/// The first node named `name`, the start node included; null for none or an empty name.
Engine::Transform* FindNameChild(Engine::Transform& source, std::string_view name);

/// A `T` of a node named `name`: the start node when it is so named and has one, else, child by child, the first
/// namesake in that child's subtree when it has a `T`. Only the first namesake of each child's subtree is tested;
/// a deeper one is skipped and the search moves on to the next child. Null for none or an empty name.
template <class T>
T* FindNameChildComponent(Engine::Transform& source, std::string_view name) {
  if (name.empty()) return nullptr;
  if (source.GetObject().Name() == name)
    if (T* found = source.GetObject().GetComponent<T>()) return found;
  for (Engine::Transform* child : source.Children()) {
    if (Engine::Transform* namesake = FindNameChild(*child, name))
      if (T* found = namesake->GetObject().GetComponent<T>()) return found;
  }
  return nullptr;
}

/// As `FindNameChildComponent`; throws NullError "failed to locate named child: source=<name>, type=<T>,
/// name=<name>" when there is none.
template <class T>
T& GetNameChildComponent(Engine::Transform& source, std::string_view name) {
  if (T* found = FindNameChildComponent<T>(source, name)) return *found;
  throw Engine::NullError("failed to locate named child: source=" + source.GetObject().Name() +
                          ", type=" + Engine::TypeName<T>() + ", name=" + std::string(name));
}

Engine::RectTransform* FindNamedChildRect(Engine::Transform& source, std::string_view name);

}  // namespace TransformHierarchyExtensions

inline namespace ComponentHierarchyExtensions {

inline Engine::Transform* FindNameChild(Engine::Component& source, std::string_view name) {
  return TransformHierarchyExtensions::FindNameChild(source.GetTransform(), name);
}
template <class T>
T* FindNameChildComponent(Engine::Component& source, std::string_view name) {
  return TransformHierarchyExtensions::FindNameChildComponent<T>(source.GetTransform(), name);
}
Engine::RectTransform* FindNamedChildRect(Engine::Component& source, std::string_view name);
Engine::Image* FindNamedChildImage(Engine::Component& source, std::string_view name);
Engine::CanvasGroup* FindNamedChildCanvasGroup(Engine::Component& source, std::string_view name);

/// The `T` of every descendant named `name` that has one, in hierarchy order; never the start node.
template <class T>
std::vector<T*> FindNamedChildren(Engine::Component& source, std::string_view name) {
  std::vector<T*> found;
  const auto visit = [&](const auto& self, const Engine::Transform& node) -> void {
    for (Engine::Transform* child : node.Children()) {
      if (child->GetObject().Name() == name)
        if (T* component = child->GetObject().GetComponent<T>()) found.push_back(component);
      self(self, *child);
    }
  };
  visit(visit, source.GetTransform());
  return found;
}

}  // namespace ComponentHierarchyExtensions

inline namespace SceneObjectHierarchyExtensions {

inline Engine::Transform* FindNameChild(Engine::Object& source, std::string_view name) {
  return TransformHierarchyExtensions::FindNameChild(source.GetTransform(), name);
}
template <class T>
T* FindNameChildComponent(Engine::Object& source, std::string_view name) {
  return TransformHierarchyExtensions::FindNameChildComponent<T>(source.GetTransform(), name);
}
Engine::RectTransform* FindNamedChildRect(Engine::Object& source, std::string_view name);

}  // namespace SceneObjectHierarchyExtensions

}  // namespace Kelvorin::Extended::Common::Extensions
