/*
 * Measures what a rectangle asks for and picks the children a layout places. Measuring is
 * recursive: a group's `CalculateSizes` can call `LayoutSizesOf` on its children, and nothing is
 * cached here, so a call walks the subtree again.
 */
#include "engine/ui/layout/layout_sizes.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"

namespace Engine {
namespace {

template <class T>
T* FirstEnabled(const Object& object) {
  for (T* component : object.GetComponents<T>())
    if (component->Enabled()) return component;
  return nullptr;
}

}  // namespace

LayoutSizes LayoutSizesOf(const RectTransform& rect, int axis) {
  const Object& object = rect.GetObject();
  LayoutSizes sizes;
  // An enabled group hides the object's own graphics: their preferred sizes count only without
  // one.
  if (const LayoutGroup* group = FirstEnabled<LayoutGroup>(object)) {
    sizes = group->CalculateSizes(axis);
  } else {
    for (const Graphic* graphic : object.GetComponents<Graphic>())
      if (graphic->Enabled())
        sizes.Preferred = std::max(sizes.Preferred, axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight());
  }
  if (const LayoutElement* element = FirstEnabled<LayoutElement>(object)) element->Override(sizes, axis);
  // Runs after the override, which may raise `Min` alone: a minimum of 80 with a preferred size of
  // 50 becomes 80 and 80.
  sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
  return sizes;
}

std::vector<RectTransform*> LaidOutChildren(const RectTransform& rect) {
  std::vector<RectTransform*> children;
  for (Transform* child : rect.Children()) {
    auto* childRect = dynamic_cast<RectTransform*>(child);
    if (!childRect || !child->GetObject().ActiveInHierarchy()) continue;
    const LayoutElement* element = FirstEnabled<LayoutElement>(child->GetObject());
    if (element && element->IgnoreLayout()) continue;
    children.push_back(childRect);
  }
  return children;
}

}  // namespace Engine
