#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace Engine {
class RectTransform;
}

// Searches of a node's descendants, the start node excluded, in hierarchy order, for a name (or a tag) that equals
// one of several exactly.
namespace Kelvorin::SDK::Extensions {

inline namespace ComponentFindExtensions {

using Names = std::initializer_list<std::string_view>;

namespace FindDetail {

template <class Range>
bool Matches(const std::string& name, const Range& targetNames) {
  for (const auto& target : targetNames)
    if (name == std::string_view(target)) return true;
  return false;
}

/// Visits the descendants whose `key` (their name or their tag) is one of `targets`, until `visit` says no more.
template <class Range, class Key, class Visit>
void VisitMatchesOf(const Engine::Transform& source, const Range& targets, const Key& key, const Visit& visit) {
  const auto walk = [&](const auto& self, const Engine::Transform& node) -> bool {
    for (Engine::Transform* child : node.Children()) {
      if (Matches(key(child->GetObject()), targets) && !visit(*child)) return false;
      if (!self(self, *child)) return false;
    }
    return true;
  };
  walk(walk, source);
}

inline const std::string& NameOf(const Engine::Object& node) { return node.Name(); }
inline const std::string& TagOf(const Engine::Object& node) { return node.Tag(); }

template <class Range, class Visit>
void VisitMatches(const Engine::Transform& source, const Range& targetNames, const Visit& visit) {
  VisitMatchesOf(source, targetNames, NameOf, visit);
}

/// The first descendant whose key is one of `targets`; null when none.
template <class Range, class Key>
Engine::Transform* FirstMatch(const Engine::Transform& source, const Range& targets, const Key& key) {
  Engine::Transform* found = nullptr;
  VisitMatchesOf(source, targets, key, [&](Engine::Transform& node) {
    found = &node;
    return false;
  });
  return found;
}

/// Every descendant whose key is one of `targets`, in hierarchy order.
template <class Range, class Key>
std::vector<Engine::Transform*> AllMatches(const Engine::Transform& source, const Range& targets, const Key& key) {
  std::vector<Engine::Transform*> found;
  VisitMatchesOf(source, targets, key, [&](Engine::Transform& node) {
    found.push_back(&node);
    return true;
  });
  return found;
}

}  // namespace FindDetail

template <class Range>
Engine::Transform* FindNamedTransform(Engine::Component& source, const Range& targetNames) {
  return FindDetail::FirstMatch(source.GetTransform(), targetNames, FindDetail::NameOf);
}
inline Engine::Transform* FindNamedTransform(Engine::Component& source, Names targetNames) {
  return FindNamedTransform<Names>(source, targetNames);
}

template <class Range>
std::vector<Engine::Transform*> FindNamedTransforms(Engine::Component& source, const Range& targetNames) {
  return FindDetail::AllMatches(source.GetTransform(), targetNames, FindDetail::NameOf);
}
inline std::vector<Engine::Transform*> FindNamedTransforms(Engine::Component& source, Names targetNames) {
  return FindNamedTransforms<Names>(source, targetNames);
}

/// As `FindNamedTransform(s)`, but a node matches when its tag is one of `targetTags`.
template <class Range>
Engine::Transform* FindTaggedTransform(Engine::Component& source, const Range& targetTags) {
  return FindDetail::FirstMatch(source.GetTransform(), targetTags, FindDetail::TagOf);
}
inline Engine::Transform* FindTaggedTransform(Engine::Component& source, Names targetTags) {
  return FindTaggedTransform<Names>(source, targetTags);
}

template <class Range>
std::vector<Engine::Transform*> FindTaggedTransforms(Engine::Component& source, const Range& targetTags) {
  return FindDetail::AllMatches(source.GetTransform(), targetTags, FindDetail::TagOf);
}
inline std::vector<Engine::Transform*> FindTaggedTransforms(Engine::Component& source, Names targetTags) {
  return FindTaggedTransforms<Names>(source, targetTags);
}

/// The `T` of the first matching node that has one.
template <class T, class Range>
T* FindChild(Engine::Component& source, const Range& targetNames) {
  T* found = nullptr;
  FindDetail::VisitMatches(source.GetTransform(), targetNames, [&](Engine::Transform& node) {
    found = node.GetObject().GetComponent<T>();
    return found == nullptr;
  });
  return found;
}
template <class T>
T* FindChild(Engine::Component& source, Names targetNames) {
  return FindChild<T, Names>(source, targetNames);
}

template <class T, class Range>
std::vector<T*> FindChildren(Engine::Component& source, const Range& targetNames) {
  std::vector<T*> found;
  FindDetail::VisitMatches(source.GetTransform(), targetNames, [&](Engine::Transform& node) {
    if (T* component = node.GetObject().GetComponent<T>()) found.push_back(component);
    return true;
  });
  return found;
}
template <class T>
std::vector<T*> FindChildren(Engine::Component& source, Names targetNames) {
  return FindChildren<T, Names>(source, targetNames);
}

Engine::RectTransform* FindRectTransform(Engine::Component& source, std::string_view targetName);

/// Whether the component's object has a `T`.
template <class T>
bool Has(const Engine::Component& component) {
  return component.GetComponent<T>() != nullptr;
}

}  // namespace ComponentFindExtensions

}  // namespace Kelvorin::SDK::Extensions
