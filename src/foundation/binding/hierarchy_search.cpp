/*
 * Implements the depth-first name search and the typed lookups for rects, images and canvas
 * groups. Those take a Transform, Component or Object, reduce it to its Transform, and go through
 * the one FindNameChildComponent template, which itself uses FindNameChild for each child's
 * subtree.
 */
#include "foundation/binding/hierarchy_search.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Kelvorin::Extended::Common::Extensions {

inline namespace TransformHierarchyExtensions {

Engine::Transform* FindNameChild(Engine::Transform& source, std::string_view name) {
  // Without this an empty name would match the first unnamed node.
  if (name.empty()) return nullptr;
  if (source.GetObject().Name() == name) return &source;
  // A child's whole subtree is searched before its next sibling, so a deep match under the first
  // child wins over a direct second child.
  for (Engine::Transform* child : source.Children())
    if (Engine::Transform* found = FindNameChild(*child, name)) return found;
  return nullptr;
}

Engine::RectTransform* FindNamedChildRect(Engine::Transform& source, std::string_view name) {
  return TransformHierarchyExtensions::FindNameChildComponent<Engine::RectTransform>(source, name);
}

}  // namespace TransformHierarchyExtensions

inline namespace ComponentHierarchyExtensions {

Engine::RectTransform* FindNamedChildRect(Engine::Component& source, std::string_view name) {
  return TransformHierarchyExtensions::FindNameChildComponent<Engine::RectTransform>(source.GetTransform(), name);
}

Engine::Image* FindNamedChildImage(Engine::Component& source, std::string_view name) {
  // If the first child's subtree has a namesake without an Image, the search continues in the
  // second child's subtree, even when the first holds a deeper namesake with one.
  return TransformHierarchyExtensions::FindNameChildComponent<Engine::Image>(source.GetTransform(), name);
}

Engine::CanvasGroup* FindNamedChildCanvasGroup(Engine::Component& source, std::string_view name) {
  return TransformHierarchyExtensions::FindNameChildComponent<Engine::CanvasGroup>(source.GetTransform(), name);
}

}  // namespace ComponentHierarchyExtensions

inline namespace SceneObjectHierarchyExtensions {

Engine::RectTransform* FindNamedChildRect(Engine::Object& source, std::string_view name) {
  return TransformHierarchyExtensions::FindNameChildComponent<Engine::RectTransform>(source.GetTransform(), name);
}

}  // namespace SceneObjectHierarchyExtensions

}  // namespace Kelvorin::Extended::Common::Extensions
