/*
 * Connects layout components to LayoutRebuilder: they register while enabled and mark their
 * rectangle when enabled, disabled or changed. Signature folds the state of the rectangle and its
 * direct children into one number, so a change can be noticed by comparing digests.
 */
#include "engine/ui/layout/layout_controller.h"

#include <bit>

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Each word is mixed into the running value before the multiplication, so the order of words
// matters as well as their content.
struct Digest {
  uint64_t value = 1469598103934665603ULL;
  void Add(uint64_t word) {
    value ^= word;
    value *= 1099511628211ULL;
  }
  void Add(float number) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(number))); }
};

}  // namespace

RectTransform* LayoutController::GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

void LayoutController::SetDirty() {
  if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkForRebuild(*rect);
}

uint64_t LayoutController::Signature() const {
  Digest digest;
  const RectTransform* rect = GetRectTransform();
  if (!rect) return 0;
  digest.Add(rect->RectVersion());
  for (const Transform* child : rect->Children()) {
    const Object& object = child->GetObject();
    // The child's address makes adding, replacing or reordering children change the digest.
    digest.Add(reinterpret_cast<uintptr_t>(child));
    digest.Add(static_cast<uint64_t>(object.ActiveSelf()));
    if (const auto* childRect = dynamic_cast<const RectTransform*>(child)) digest.Add(childRect->RectVersion());
    const Vector3 scale = child->LocalScale();
    digest.Add(scale.x);
    digest.Add(scale.y);
    // Doubling leaves the lowest bit free for the enabled flag: version 3 gives 7 when enabled and
    // 6 when not.
    for (const LayoutElement* element : object.GetComponents<LayoutElement>())
      digest.Add(element->Version() * 2 + element->Enabled());
    for (const Graphic* graphic : object.GetComponents<Graphic>())
      digest.Add(graphic->Revision() * 2 + graphic->Enabled());
  }
  return digest.value;
}

void LayoutController::OnEnable() {
  LayoutRebuilder::Register(*this);
  SetDirty();
}

void LayoutController::OnDisable() {
  LayoutRebuilder::Unregister(*this);
  SetDirty();
}

}  // namespace Engine
