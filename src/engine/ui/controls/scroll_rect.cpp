/*
 * Scrolls a content rectangle inside a view by drag, wheel, inertia or a normalized position.
 * ContentBounds measures the content in the view's local space, Offset derives from it the
 * correction that brings the content back to its edges, and the handlers and LateUpdate build on
 * that correction. Drag handlers move the content at once; LateUpdate then tracks or spends the
 * velocity, pulls content back and raises the change event. Velocity is shared by all these paths,
 * and dragging_ decides whether LateUpdate measures it or applies it.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/controls/smooth_damp.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

/// How far content pulled `overStretching` past its edge shows, for a viewport `viewSize` across.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // Resistance grows with the pull, so the result approaches viewSize but never reaches it. A pull
  // of 100 in a view of 550 gives 1 - 1 / 1.1, about 0.091, and so shows about 50.
  const float resisted = 1 - 1 / (std::abs(overStretching) * 0.55F / viewSize + 1);
  return resisted * viewSize * (overStretching < 0 ? -1.0F : 1.0F);
}

}  // namespace

void ScrollRect::Describe(Fields<ScrollRect>& fields) {
  fields.Property<Handle<RectTransform>>("content", &ScrollRect::Content, &ScrollRect::SetContent)
      .Property<Handle<RectTransform>>("viewport", &ScrollRect::Viewport, &ScrollRect::SetViewport)
      .Property<bool>("horizontal", &ScrollRect::Horizontal, &ScrollRect::SetHorizontal)
      .Property<bool>("vertical", &ScrollRect::Vertical, &ScrollRect::SetVertical)
      .Property<ScrollMovement>("movementType", &ScrollRect::MovementType, &ScrollRect::SetMovementType)
      .Property<float>("elasticity", &ScrollRect::Elasticity, &ScrollRect::SetElasticity)
      .Property<bool>("inertia", &ScrollRect::Inertia, &ScrollRect::SetInertia)
      .Property<float>("decelerationRate", &ScrollRect::DecelerationRate, &ScrollRect::SetDecelerationRate)
      .Property<float>("scrollSensitivity", &ScrollRect::ScrollSensitivity, &ScrollRect::SetScrollSensitivity)
      .Field("onValueChanged", &ScrollRect::OnValueChanged);
}

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return dynamic_cast<RectTransform*>(&GetTransform());
}

// Uses all the world corners, so rotated or scaled content is measured by its surrounding box in
// view space.
Rect ScrollRect::ContentBounds() const {
  const RectTransform* content = content_.Get();
  const RectTransform* view = ViewRect();
  if (!content || !view) return {};
  Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vector3& corner : content->WorldCorners()) {
    const Vector2 local(view->InverseTransformPoint(corner));
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  Vector2 size = high - low, center = (low + high) * 0.5F;
  // A content smaller than the view counts as the view's size, growing away from its pivot.
  const Vector2 viewSize = view->Rect().Size();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = viewSize[axis] - size[axis];
    if (excess <= 0) continue;
    // Keeps the pivot's edge in place while growing. In a view of 0 to 100, content from 60 to 100
    // with pivot 1 has an excess of 60, so its centre moves from 80 to 50 and the bounds become 0
    // to 100.
    center[axis] -= excess * (content->Pivot()[axis] - 0.5F);
    size[axis] = viewSize[axis];
  }
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// Gives the correction to add after the content has moved by delta. With a view of 0 to 100,
// bounds of 0 to 300 and a delta of 20, the low edge lands at 20 and the result is -20. It is zero
// on locked axes, in unrestricted movement and while the view stays covered.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset(0);
  if (movement_ == ScrollMovement::Unrestricted || !ViewRect()) return offset;
  const Rect bounds = ContentBounds(), view = ViewRect()->Rect();
  const bool axes[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!axes[axis]) continue;
    const float low = bounds.Min()[axis] + delta[axis], high = bounds.Max()[axis] + delta[axis];
    const float lowOffset = view.Min()[axis] - low, highOffset = view.Max()[axis] - high;
    // The small tolerance keeps rounding errors from counting as a gap. Bounds are at least as
    // large as the view, so testing the low side first hides no real gap on the high side.
    if (lowOffset < -0.001F) {
      offset[axis] = lowOffset;
    } else if (highOffset > 0.001F) {
      offset[axis] = highOffset;
    }
  }
  return offset;
}

Vector2 ScrollRect::WithinEdges(Vector2 anchoredPosition) const {
  const RectTransform* content = content_.Get();
  if (!content) return anchoredPosition;
  // Offset expects a movement, so the wanted position is turned into a difference from the current
  // one.
  return anchoredPosition + Offset(anchoredPosition - content->AnchoredPosition());
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Vector2 current = content->AnchoredPosition();
  // A locked axis keeps its current value, so callers may pass a full position without checking
  // the axes.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) content->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  const RectTransform* view = ViewRect();
  if (!content_ || !view) return 0;
  const Rect bounds = ContentBounds(), viewRect = view->Rect();
  // The length that doesn't fit in the view. With a view of 0 to 100 and bounds of -50 to 250 it
  // is 200, and the position is (0 + 50) / 200 = 0.25.
  const float hidden = bounds.Size()[axis] - viewRect.Size()[axis];
  // With nothing hidden the division would blow up, so the answer is one end or the other.
  if (hidden <= 0.001F) return viewRect.Min()[axis] > bounds.Min()[axis] ? 1.0F : 0.0F;
  return (viewRect.Min()[axis] - bounds.Min()[axis]) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
  RectTransform* content = content_.Get();
  const RectTransform* view = ViewRect();
  if (!content || !view) return;
  const Rect bounds = ContentBounds(), viewRect = view->Rect();
  const float hidden = bounds.Size()[axis] - viewRect.Size()[axis];
  // The inverse of NormalizedOnAxis: 0.25 with 200 hidden wants the low edge at -50. The value
  // isn't clamped, so one outside 0 to 1 places the content past an edge.
  const float wantedMin = viewRect.Min()[axis] - value * hidden;
  Vector2 position = content->AnchoredPosition();
  const float moved = position[axis] + wantedMin - bounds.Min()[axis];
  // A negligible move returns before the velocity is cleared, so setting the present position
  // again doesn't stop a running scroll.
  if (std::abs(position[axis] - moved) <= 0.01F) return;
  position[axis] = moved;
  content->SetAnchoredPosition(position);
  velocity_[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedOnAxis(0, position.x);
  SetNormalizedOnAxis(1, position.y);
}

// A press alone stops content that is still coasting, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(const PointerEventData&) { velocity_ = Vector2(0); }

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  const RectTransform* view = ViewRect();
  if (!content_ || !view) return;
  const auto local = ScreenPointToLocal(*view, data.Position);
  if (!local) return;
  // Drags are measured from this fixed start, not from event to event, so errors don't add up. If
  // the point can't be mapped, dragging_ isn't set here and OnDrag ignores the gesture unless a
  // drag was already on.
  pointerStart_ = *local;
  contentStart_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  const RectTransform* view = ViewRect();
  if (!dragging_ || !content_ || !view) return;
  const auto local = ScreenPointToLocal(*view, data.Position);
  if (!local) return;
  Vector2 position = contentStart_ + (*local - pointerStart_);
  const Vector2 offset = Offset(position - content_->AnchoredPosition());
  // Puts the content exactly at its edge; elastic movement then lets part of the pull show again.
  // An offset of -100 in a view of 550 ends about 50 past the edge.
  position += offset;
  if (movement_ == ScrollMovement::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view->Rect().Size()[axis]);
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& data) {
  RectTransform* content = content_.Get();
  if (!content) return;
  // Away from the user shows what is above: the content moves down.
  Vector2 delta{data.ScrollDelta.x, -data.ScrollDelta.y};
  if (vertical_ && !horizontal_) {
    // With one axis open, the stronger wheel direction drives it, so a sideways wheel still
    // scrolls a vertical list.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content->AnchoredPosition() + delta * sensitivity_;
  // Elastic content may be scrolled past its edge here; LateUpdate draws it back.
  if (movement_ == ScrollMovement::Clamped) position = WithinEdges(position);
  SetContentPosition(position);
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2(0);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  const RectTransform* view = ViewRect();
  if (!content || !view) return;
  const float dt = Time::UnscaledDeltaTime();
  const Vector2 offset = Offset(Vector2(0));
  if (!dragging_ && dt > 0 && (offset != Vector2(0) || velocity_ != Vector2(0))) {
    Vector2 position = content->AnchoredPosition();
    const bool axes[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
      // Comes before the inertia case, so content past its edge springs back even with inertia
      // off.
      if (axes[axis] && movement_ == ScrollMovement::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_, dt);
        // Speeds below one unit a second are dropped so that the motion comes to rest instead of
        // creeping on.
        velocity_[axis] = std::abs(speed) < 1 ? 0 : speed;
      } else if (axes[axis] && inertia_) {
        // The power makes the decay independent of the frame rate: at a rate of 0.25, a speed of
        // 100 is 50 after half a second, however many frames that took.
        velocity_[axis] *= std::pow(deceleration_, dt);
        if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    if (movement_ == ScrollMovement::Clamped) position = WithinEdges(position);
    SetContentPosition(position);
  }
  const Vector2 now = content->AnchoredPosition();
  // Must run before previousPosition_ is updated below. A move of 6 in 0.02 seconds is 300 units a
  // second, and blending by 0.2 takes a velocity of 0 to 60. The smoothed value is what the
  // content coasts on after release.
  if (dragging_ && inertia_ && dt > 0) velocity_ = Lerp(velocity_, (now - previousPosition_) / dt, dt * 10);

  const Rect viewRect = view->Rect(), bounds = ContentBounds();
  if (!previousKnown_ || viewRect != previousView_ || bounds != previousContent_ || now != previousPosition_) {
    // The first pass just records the state, so listeners hear of changes but not of the initial
    // position.
    const bool announce = previousKnown_;
    previousKnown_ = true;
    previousView_ = viewRect;
    previousContent_ = bounds;
    previousPosition_ = now;
    // Invoked after the new state is stored, so the values kept for comparison are already current
    // when listeners run.
    if (announce) OnValueChanged.Invoke(NormalizedPosition());
  }
}

}  // namespace Engine
