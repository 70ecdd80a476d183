#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

// The older code's named-child search: depth-first pre-order, the start node first, names compared exactly.
namespace GameUtils {

/// The first node of the subtree named `name`; null for none or the empty name.
Engine::Transform* FindDeepChild(Engine::Transform& source, std::string_view name);
Engine::Object* FindDeepChild(Engine::Object& source, std::string_view name);

/// What the older screens bind their children with: `FindDeepChild`.
inline Engine::Transform* DeepChild(Engine::Transform& source, std::string_view name) {
  return FindDeepChild(source, name);
}
inline Engine::Object* DeepChild(Engine::Object& source, std::string_view name) { return FindDeepChild(source, name); }

/// The `T` of the first node named `name`; a later namesake is never looked at.
template <class T>
T* DeepChild(Engine::Transform& source, std::string_view name) {
  Engine::Transform* node = FindDeepChild(source, name);
  return node ? node->GetObject().GetComponent<T>() : nullptr;
}
template <class T>
T* DeepChild(Engine::Object& source, std::string_view name) {
  return DeepChild<T>(source.GetTransform(), name);
}

/// Every node of the subtree named `name`, the start included; empty for the empty name.
std::vector<Engine::Transform*> FindDeepChildren(Engine::Transform& source, std::string_view name);

/// The first node of the subtree, the start included, whose tag is `tag`; null for none or the empty tag.
Engine::Transform* FindDeepChildWithTag(Engine::Transform& source, std::string_view tag);
/// Every node of the subtree whose tag is `tag`, in pre-order; "*" takes every node, the empty tag none.
std::vector<Engine::Transform*> FindDeepChildrenWithTag(Engine::Transform& source, std::string_view tag);

/// Every `T` of the subtree, one per node, in pre-order.
template <class T>
std::vector<T*> FindDeepChildren(Engine::Transform& source) {
  std::vector<T*> found;
  const auto visit = [&](const auto& self, Engine::Transform& node) -> void {
    if (T* component = node.GetObject().GetComponent<T>()) found.push_back(component);
    for (Engine::Transform* child : node.Children()) self(self, *child);
  };
  visit(visit, source);
  return found;
}

/// The first direct child of that name.
Engine::Transform* FindChildByName(Engine::Transform& source, std::string_view name);
/// The first root object of the active scene of that name.
Engine::Object* FindRootObject(std::string_view name);
/// The node or its nearest ancestor of that name.
Engine::Transform* FindParent(Engine::Transform& source, std::string_view name);

/// The first `T` on the node or an ancestor.
template <class T>
T* FindParentComponent(Engine::Transform& source) {
  return source.GetObject().GetComponentInParent<T>();
}

}  // namespace GameUtils
