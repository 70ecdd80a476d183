/*
 * Keeps one child of a scrolling content centred in the viewport by moving the content's anchored
 * position. Enabling arms a wait for layout, and the first layout that concerns the content places
 * and announces an element. From then on LateUpdate watches the ScrollRect: a drag cancels a snap,
 * and a slow enough coast after it starts one towards the nearest element. Element indices refer
 * to a list rebuilt on each query, so they are clamped again before use.
 */
#include "engine/ui/controls/scroll_snap.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/smooth_damp.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void ScrollSnap::Describe(Fields<ScrollSnap>& fields) {
  fields.Property<int>("startIndex", &ScrollSnap::StartIndex, &ScrollSnap::SetStartIndex)
      .Property<float>("snapTime", &ScrollSnap::SnapTime, &ScrollSnap::SetSnapTime)
      .Property<float>("snapSpeed", &ScrollSnap::SnapSpeed, &ScrollSnap::SetSnapSpeed)
      .Field("onElementCentered", &ScrollSnap::OnElementCentered);
}

// Indices count active RectTransform children in child order, so hiding one shifts the index of
// those after it.
std::vector<RectTransform*> ScrollSnap::Elements() const {
  std::vector<RectTransform*> elements;
  const ScrollRect* scroll = GetComponent<ScrollRect>();
  const RectTransform* content = scroll ? scroll->Content().Get() : nullptr;
  if (!content) return elements;
  for (Transform* child : content->Children())
    if (auto* rect = dynamic_cast<RectTransform*>(child); rect && child->GetObject().ActiveInHierarchy())
      elements.push_back(rect);
  return elements;
}

int ScrollSnap::Axis() const {
  const ScrollRect* scroll = GetComponent<ScrollRect>();
  return scroll && scroll->Vertical() && !scroll->Horizontal() ? 1 : 0;
}

// Needs a ScrollRect with content and an index already in range; the callers clamp it first.
Vector2 ScrollSnap::CenteringPosition(int index) const {
  const ScrollRect& scroll = *GetComponent<ScrollRect>();
  const RectTransform& view = *scroll.ViewRect();
  const RectTransform& element = *Elements()[index];
  const Vector2 center(view.InverseTransformPoint(element.TransformPoint(Vector3(element.Rect().Center(), 0))));
  Vector2 position = scroll.Content()->AnchoredPosition();
  const int axis = Axis();
  // Shifts the content by the gap between the two centres: with the view centre at 0, the element
  // at 120 and the content at 50, the result is 50 + (0 - 120) = -70, before the edges limit it.
  position[axis] += view.Rect().Center()[axis] - center[axis];
  return scroll.WithinEdges(position);
}

int ScrollSnap::Nearest() const {
  const auto elements = Elements();
  const ScrollRect& scroll = *GetComponent<ScrollRect>();
  const RectTransform& view = *scroll.ViewRect();
  const int axis = Axis();
  int nearest = -1;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
    const RectTransform& element = *elements[i];
    const Vector2 center(view.InverseTransformPoint(element.TransformPoint(Vector3(element.Rect().Center(), 0))));
    const float distance = std::abs(center[axis] - view.Rect().Center()[axis]);
    // The strict comparison gives a tie to the lower index.
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

void ScrollSnap::Place(int index) {
  ScrollRect& scroll = *GetComponent<ScrollRect>();
  // Leftover inertia would carry the content away from the position set next.
  scroll.StopMovement();
  scroll.Content()->SetAnchoredPosition(CenteringPosition(index));
  snapping_ = false;
  centered_ = target_ = index;
}

void ScrollSnap::Announce(int index) {
  // Recorded before the event goes out, so a listener that calls an instant ScrollTo does not have
  // its newer index overwritten.
  announced_ = index;
  OnElementCentered.Invoke(index);
}

void ScrollSnap::ScrollTo(int index, bool instant) {
  const int count = ElementCount();
  ScrollRect* scroll = GetComponent<ScrollRect>();
  if (waitingForLayout_ || count == 0 || !scroll || !scroll->Content()) {
    // Taken up by the next layout, also over the element a re-opened list was left at.
    startIndex_ = index;
    if (centered_ >= 0) centered_ = index;
    return;
  }
  index = Clamp(index, 0, count - 1);
  if (instant) {
    // Centring reads the elements' rectangles, so pending layout changes have to be applied first.
    if (RectTransform* content = scroll->Content().Get()) ForceRebuildLayoutImmediate(*content);
    Place(index);
    Announce(index);
    return;
  }
  scroll->StopMovement();
  target_ = centered_ = index;
  snapping_ = true;
  snapVelocity_ = Vector2(0);
}

void ScrollSnap::LaidOut(RectTransform& root) {
  if (!waitingForLayout_) return;
  const ScrollRect* scroll = GetComponent<ScrollRect>();
  RectTransform* content = scroll ? scroll->Content().Get() : nullptr;
  // Rebuilds of unrelated hierarchies are ignored; the rebuilt root may lie above the content, be
  // it, or lie inside it.
  if (!content || !(content->IsChildOf(root) || root.IsChildOf(*content))) return;
  const int count = ElementCount();
  if (count == 0) return;
  // Cleared before announcing, so that a ScrollTo made by a listener acts now instead of being put
  // off.
  waitingForLayout_ = false;
  const int index = Clamp(centered_ >= 0 ? centered_ : startIndex_, 0, count - 1);
  Place(index);
  Announce(index);
}

void ScrollSnap::OnEnable() {
  waitingForLayout_ = true;
  snapping_ = false;
  LayoutRebuilder::Rebuilt.AddListener(*this, [this](RectTransform& root) { LaidOut(root); });
  // Requests a layout even if nothing changed, since LateUpdate stays idle until one arrives.
  if (const ScrollRect* scroll = GetComponent<ScrollRect>())
    if (RectTransform* content = scroll->Content().Get()) LayoutRebuilder::MarkForRebuild(*content);
}

void ScrollSnap::OnDisable() { LayoutRebuilder::Rebuilt.RemoveListener(*this); }

void ScrollSnap::LateUpdate() {
  ScrollRect* scroll = GetComponent<ScrollRect>();
  if (!scroll || !scroll->Content() || waitingForLayout_ || ElementCount() == 0) return;
  const int axis = Axis();
  if (scroll->IsDragging()) {
    snapping_ = false;
    wasDragging_ = true;
    return;
  }
  // With the default speed of 200, a release at 900 units a second coasts on until it drops below
  // 200, then snaps.
  if (!snapping_ && wasDragging_ && std::abs(scroll->Velocity()[axis]) < snapSpeed_) {
    wasDragging_ = false;
    scroll->StopMovement();
    target_ = centered_ = Nearest();
    snapping_ = true;
    snapVelocity_ = Vector2(0);
  }
  if (!snapping_) return;
  target_ = Clamp(target_, 0, ElementCount() - 1);
  // Recomputed each frame, so the snap follows elements that move or resize on the way.
  const Vector2 goal = CenteringPosition(target_);
  RectTransform& content = *scroll->Content();
  Vector2 position = content.AnchoredPosition();
  position[axis] = SmoothDamp(position[axis], goal[axis], snapVelocity_[axis], snapTime_, Time::UnscaledDeltaTime());
  // The damped motion closes in ever more slowly, so the last half unit is jumped to end the snap.
  if (std::abs(position[axis] - goal[axis]) < 0.5F) {
    position = goal;
    snapping_ = false;
  }
  content.SetAnchoredPosition(position);
  // Settling back on the element announced last raises no event.
  if (!snapping_ && target_ != announced_) Announce(target_);
}

}  // namespace Engine
