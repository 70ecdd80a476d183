#pragma once

#include <array>

#include "engine/scene/transform.h"

namespace Engine {

/// A transform that places a rectangle inside its parent's rectangle.
///
/// The anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its top-right). The rectangle's
/// size is the span between the anchors plus `SizeDelta`; the pivot (a fraction of the rectangle itself) sits at
/// the point between the anchors that the pivot names, moved by `AnchoredPosition`. The pivot is the local origin,
/// so `Rect()` runs from -pivot * size to (1 - pivot) * size. A parent without a rectangle counts as an empty one
/// at its origin.
///
/// The local position follows: changing the anchors, the pivot, the size or the parent's rectangle moves it, and
/// children follow at once. Setting the local or world position directly moves the anchored position with it.
class RectTransform : public ComponentOf<RectTransform, Transform> {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Bottom, Top };

  static void Describe(Fields<RectTransform>& fields);

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor);
  /// Both anchors at once, with one layout pass.
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size);
  /// Distances of the rectangle's corners from the anchors' corners: bottom-left and top-right.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 offset);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 offset);

  /// The rectangle in local units, around the pivot.
  Engine::Rect Rect() const;
  /// Bottom-left, top-left, top-right, bottom-right, in local units (z = 0) or in world space.
  std::array<Vector3, 4> LocalCorners() const;
  std::array<Vector3, 4> WorldCorners() const;

  /// Makes the size along `axis` equal `size` for the parent's current rectangle, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors the rectangle to one edge of the parent, `inset` in from it and `size` across, along that edge's axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  /// Brings the rectangle and the local position up to date with the parent. Setters and parent changes do this
  /// by themselves; renderers and raycasts call it for objects created under a parent since the last change.
  void UpdateLayout() const;

  /// Rises whenever this rectangle's size or pivot changes; layout and graphics compare it.
  uint64_t RectVersion() const;

 protected:
  void OnTransformChanged() override;

 private:
  Engine::Rect ParentRect() const;
  /// Where the pivot goes in the parent's local space, before the anchored position is added.
  Vector2 AnchorReference(const Engine::Rect& parentRect) const;
  void Recompute() const;

  Vector2 anchorMin_{0.5F};
  Vector2 anchorMax_{0.5F};
  Vector2 pivot_{0.5F};
  Vector2 anchoredPosition_{0};
  Vector2 sizeDelta_{100, 100};

  // The derived state, kept in step with the parent.
  mutable Engine::Rect rect_{-50, -50, 100, 100};
  mutable const Transform* seenParent_ = nullptr;
  mutable Engine::Rect seenParentRect_{};
  mutable Vector2 writtenPosition_{0};
  mutable bool computed_ = false;
  mutable bool applying_ = false;
  mutable uint64_t rectVersion_ = 0;
};

template <>
struct EnumNames<RectTransform::Axis> {
  static constexpr std::pair<RectTransform::Axis, const char*> Table[] = {
      {RectTransform::Axis::Horizontal, "Horizontal"}, {RectTransform::Axis::Vertical, "Vertical"}};
};

template <>
struct EnumNames<RectTransform::Edge> {
  static constexpr std::pair<RectTransform::Edge, const char*> Table[] = {{RectTransform::Edge::Left, "Left"},
                                                                          {RectTransform::Edge::Right, "Right"},
                                                                          {RectTransform::Edge::Bottom, "Bottom"},
                                                                          {RectTransform::Edge::Top, "Top"}};
};

}  // namespace Engine
