/*
 * Looks up scene nodes by name or tag, walking down a subtree, along direct children or scene
 * roots, or up the parents. Single-result searches stop at the first match, while the list
 * versions visit the whole subtree. The returned pointers are borrowed from the scene, and null or
 * an empty list means no match.
 */
#include "foundation/legacy/game_utils_search.h"

#include "engine/scene/scene.h"
#include "foundation/binding/hierarchy_search.h"

namespace GameUtils {

Engine::Transform* FindDeepChild(Engine::Transform& source, std::string_view name) {
  return Kelvorin::Extended::Common::Extensions::FindNameChild(source, name);
}

Engine::Object* FindDeepChild(Engine::Object& source, std::string_view name) {
  Engine::Transform* node = FindDeepChild(source.GetTransform(), name);
  return node ? &node->GetObject() : nullptr;
}

std::vector<Engine::Transform*> FindDeepChildren(Engine::Transform& source, std::string_view name) {
  std::vector<Engine::Transform*> found;
  // Without this guard an empty name would match nodes whose own name is empty.
  if (name.empty()) return found;
  // A lambda cannot refer to itself by name while its type is being deduced, so it receives itself
  // as the first argument.
  const auto visit = [&](const auto& self, Engine::Transform& node) -> void {
    if (node.GetObject().Name() == name) found.push_back(&node);
    for (Engine::Transform* child : node.Children()) self(self, *child);
  };
  visit(visit, source);
  return found;
}

Engine::Transform* FindDeepChildWithTag(Engine::Transform& source, std::string_view tag) {
  if (tag.empty()) return nullptr;
  if (source.GetObject().Tag() == tag) return &source;
  // A child's whole subtree is searched before its next sibling, so a deep match under the first
  // child wins over the second child itself.
  for (Engine::Transform* child : source.Children())
    if (Engine::Transform* found = FindDeepChildWithTag(*child, tag)) return found;
  return nullptr;
}

std::vector<Engine::Transform*> FindDeepChildrenWithTag(Engine::Transform& source, std::string_view tag) {
  std::vector<Engine::Transform*> found;
  if (tag.empty()) return found;
  const auto visit = [&](const auto& self, Engine::Transform& node) -> void {
    if (tag == "*" || node.GetObject().Tag() == tag) found.push_back(&node);
    for (Engine::Transform* child : node.Children()) self(self, *child);
  };
  visit(visit, source);
  return found;
}

// Does not descend, and unlike the deep searches it has no guard for the empty name, which matches
// an unnamed child.
Engine::Transform* FindChildByName(Engine::Transform& source, std::string_view name) {
  for (Engine::Transform* child : source.Children())
    if (child->GetObject().Name() == name) return child;
  return nullptr;
}

Engine::Object* FindRootObject(std::string_view name) {
  for (const auto& root : Engine::SceneManager::Active().Roots())
    if (root->Name() == name) return root.get();
  return nullptr;
}

// Starts at the source, so a node that bears the name itself is returned before any ancestor.
Engine::Transform* FindParent(Engine::Transform& source, std::string_view name) {
  for (Engine::Transform* node = &source; node; node = node->Parent())
    if (node->GetObject().Name() == name) return node;
  return nullptr;
}

}  // namespace GameUtils
