/*
 * Derives a rectangle and its local position from the anchors, pivot, size and the parent's
 * rectangle. Setters store their input and call `Recompute`, which pushes a changed rectangle down
 * to the children; getters of derived values go through `UpdateLayout`, which pulls from the
 * parent when what was last seen there has changed. The derived fields are mutable so that const
 * readers can refresh them.
 */
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// One counter serves all rectangles, so no two changes share a version; 0 is left to mean never
// computed.
uint64_t rectChangeCounter = 0;

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
  fields.Property<Vector2>("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property<Vector2>("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property<Vector2>("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Property<Vector2>("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
      .Property<Vector2>("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  anchorMin_ = anchor;
  Recompute();
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  anchorMax_ = anchor;
  Recompute();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Recompute();
}

void RectTransform::SetPivot(Vector2 pivot) {
  pivot_ = pivot;
  Recompute();
}

Vector2 RectTransform::AnchoredPosition() const {
  UpdateLayout();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  anchoredPosition_ = position;
  Recompute();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  sizeDelta_ = size;
  Recompute();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }

void RectTransform::SetOffsetMin(Vector2 offset) {
  // Moves one corner and leaves the other: with pivot 0.5, size 100 and position 0, an offset of
  // -30 instead of -50 gives size 80 and position 10, so the top-right offset stays 50.
  const Vector2 change = offset - OffsetMin();
  sizeDelta_ -= change;
  anchoredPosition_ += change * (Vector2(1) - pivot_);
  Recompute();
}

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vector2(1) - pivot_); }

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - OffsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += change * pivot_;
  Recompute();
}

Rect RectTransform::Rect() const {
  UpdateLayout();
  return rect_;
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
  const Engine::Rect r = Rect();
  return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0), Vector3(r.x + r.width, r.y + r.height, 0),
          Vector3(r.x + r.width, r.y, 0)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  auto corners = LocalCorners();
  for (Vector3& corner : corners) corner = TransformPoint(corner);
  return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  // In a parent 400 wide, anchors at 0.25 and 0.75 already span 200, so a size of 150 needs a
  // delta of -50.
  sizeDelta_[i] = size - ParentRect().Size()[i] * (anchorMax_[i] - anchorMin_[i]);
  Recompute();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int i = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
  const bool farEdge = edge == Edge::Right || edge == Edge::Top;
  anchorMin_[i] = anchorMax_[i] = farEdge ? 1.0F : 0.0F;
  sizeDelta_[i] = size;
  // The position is that of the pivot: size 100, pivot 0.5 and inset 10 give 60 from a near edge
  // and -60 from a far one.
  anchoredPosition_[i] = farEdge ? -inset - size * (1 - pivot_[i]) : inset + size * pivot_[i];
  Recompute();
}

void RectTransform::UpdateLayout() const {
  // `ParentRect` brings the parent up to date first, so a stale rectangle further up is noticed
  // too.
  if (!computed_ || Parent() != seenParent_ || ParentRect() != seenParentRect_) Recompute();
}

uint64_t RectTransform::RectVersion() const {
  UpdateLayout();
  return rectVersion_;
}

void RectTransform::OnTransformChanged() {
  // `Recompute` writes the local position itself; that write must not be taken for an outside move
  // and fed back into the anchored position.
  if (applying_) return;
  const Vector2 local(LocalPosition());
  // Someone placed the transform directly: the anchored position follows the new place.
  if (local != writtenPosition_) {
    anchoredPosition_ = local - AnchorReference(ParentRect());
    writtenPosition_ = local;
  }
  UpdateLayout();
}

Rect RectTransform::ParentRect() const {
  if (const auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->Rect();
  return {};
}

Vector2 RectTransform::AnchorReference(const Engine::Rect& parentRect) const {
  const Vector2 low = parentRect.Min() + parentRect.Size() * anchorMin_;
  const Vector2 high = parentRect.Min() + parentRect.Size() * anchorMax_;
  return low + (high - low) * pivot_;
}

void RectTransform::Recompute() const {
  const Engine::Rect parentRect = ParentRect();
  // Recorded before the children are visited, since they read this rectangle back through
  // `UpdateLayout`, which would otherwise find it stale and recompute again.
  seenParent_ = Parent();
  seenParentRect_ = parentRect;
  computed_ = true;

  const Vector2 size = parentRect.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Engine::Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  // The version test gives the first pass a number even when the result equals the default
  // rectangle.
  const bool rectChanged = rect != rect_ || rectVersion_ == 0;
  rect_ = rect;
  if (rectChanged) rectVersion_ = ++rectChangeCounter;

  const Vector2 position = AnchorReference(parentRect) + anchoredPosition_;
  writtenPosition_ = position;
  if (position != Vector2(LocalPosition())) {
    auto& self = const_cast<RectTransform&>(*this);
    applying_ = true;
    self.SetLocalPosition({position, LocalPosition().z});
    applying_ = false;
  }
  // A mere move leaves the children alone: their places depend on this rectangle in local units,
  // which a move does not change.
  if (rectChanged)
    for (Transform* child : Children())
      if (auto* rectChild = dynamic_cast<RectTransform*>(child)) rectChild->Recompute();
}

}  // namespace Engine
