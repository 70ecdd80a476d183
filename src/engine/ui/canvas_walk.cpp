/*
 * Walks the objects one canvas draws and reports each enabled graphic with its group state and
 * clip. Run first gathers what the ancestors impose, then Visit descends depth first, and both get
 * the state for the next level from Enter. State is passed down by reference to const and never
 * changed in place, so siblings can't affect each other.
 */
#include "engine/ui/canvas_walk.h"

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"

namespace Engine {
namespace {

// What reaches an object from above; a missing clip means unclipped, which is not the same as an
// empty rectangle.
struct WalkState {
  CanvasGroup::State group;
  std::optional<Rect> clip;
};

class Walker {
 public:
  // The world-to-canvas matrix is taken once, so a root moved by the callback is not noticed
  // during the walk. The callback is held by reference and must outlive the walker.
  Walker(const Canvas& unit, const std::function<void(const CanvasElement&)>& visit)
      : unit_(unit), canvasFromWorld_(unit.RootCanvas().GetTransform().WorldToLocal()), visit_(visit) {}

  void Run() {
    // What the objects above the unit impose, applied from the top down.
    std::vector<const Object*> above;
    for (const Transform* node = unit_.GetTransform().Parent(); node; node = node->Parent())
      above.push_back(&node->GetObject());
    WalkState state;
    // No mask is asked for here, since the graphics above the unit aren't reported, but their
    // clips and groups still count.
    for (auto it = above.rbegin(); it != above.rend(); ++it) state = Enter(**it, state, nullptr);
    Visit(unit_.GetObject(), state);
  }

 private:
  /// The state below `object`; `mask` is set to the object's enabled mask, if any.
  WalkState Enter(const Object& object, const WalkState& state, const Mask** mask) const {
    WalkState below{CanvasGroup::Apply(object, state.group), state.clip};
    const Mask* found = nullptr;
    for (const Mask* candidate : object.GetComponents<Mask>())
      if (candidate->Enabled()) found = candidate;
    bool clips = found != nullptr;
    for (const RectMask2D* candidate : object.GetComponents<RectMask2D>()) clips = clips || candidate->Enabled();
    // Clips can only shrink on the way down, as each is cut with the one inherited.
    if (clips) below.clip = IntersectClips(state.clip, ClipOf(object));
    if (mask) *mask = found;
    return below;
  }

  // Takes the box around the corners in the root canvas's axes. A 100 by 100 rectangle turned by
  // 45 degrees thus clips to a box about 141 a side.
  std::optional<Rect> ClipOf(const Object& object) const {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    if (!rect) return std::nullopt;
    Vector2 low(1e30F), high(-1e30F);
    for (const Vector3& corner : rect->WorldCorners()) {
      const Vector2 local(canvasFromWorld_ * Vector4(corner, 1));
      low = glm::min(low, local);
      high = glm::max(high, local);
    }
    return Rect::FromCorners(low, high);
  }

  void Visit(const Object& object, const WalkState& state) {
    if (!object.ActiveInHierarchy()) return;
    // The unit's own object is exempt, because the unit may itself be a canvas that overrides
    // sorting. Any other such canvas ends the descent for its whole subtree, which belongs to that
    // canvas's own walk.
    if (&object != &unit_.GetObject())
      for (const Canvas* nested : object.GetComponents<Canvas>())
        if (nested->IsActiveAndEnabled() && nested->OverrideSorting()) return;
    const Mask* mask = nullptr;
    const WalkState below = Enter(object, state, &mask);
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (!graphic->Enabled()) continue;
      // The group state includes this object's own groups, but the clip is the inherited one: a
      // mask clips its children, not the graphic beside it.
      visit_({.Graphic = graphic, .Group = below.group, .Clip = state.clip, .Drawn = !mask || mask->ShowMaskGraphic()});
    }
    // Children come after the object's own graphics and so draw over them.
    for (const Transform* child : object.GetTransform().Children()) Visit(child->GetObject(), below);
  }

  const Canvas& unit_;
  Matrix4 canvasFromWorld_;
  const std::function<void(const CanvasElement&)>& visit_;
};

}  // namespace

std::optional<Rect> IntersectClips(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (!a) return b;
  if (!b) return a;
  const Vector2 low = glm::max(a->Min(), b->Min());
  // Keeps high from falling below low. Spans 0 to 10 and 20 to 30 give low 20 and high 20, an
  // empty rectangle rather than an inverted one.
  const Vector2 high = glm::max(low, glm::min(a->Max(), b->Max()));
  return Rect::FromCorners(low, high);
}

void WalkCanvas(const Canvas& canvas, const std::function<void(const CanvasElement&)>& visit) {
  Walker(canvas, visit).Run();
}

}  // namespace Engine
