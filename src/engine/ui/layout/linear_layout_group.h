#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// Lines its children up along one axis, `Spacing` apart, the first at the left or top.
///
/// Along the line each child gets its minimum size, then up to its preferred size as room allows, then a share of
/// what is left by flexibility; along the other axis as much of the group as its sizes allow. Without
/// `ControlChildSize` on an axis a child keeps its own size there and counts it as all three sizes. `ChildForceExpand`
/// counts every child as at least flexible 1 on that axis. With `UseChildScale` a child takes the room of its scaled
/// size.
class LinearLayoutGroup : public ComponentOf<LinearLayoutGroup, LayoutGroup> {
 public:
  static void Describe(Fields<LinearLayoutGroup>& fields);

  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Change(spacing_, spacing); }
  bool ControlChildWidth() const { return control_[0]; }
  void SetControlChildWidth(bool value) { Change(control_[0], value); }
  bool ControlChildHeight() const { return control_[1]; }
  void SetControlChildHeight(bool value) { Change(control_[1], value); }
  bool ChildForceExpandWidth() const { return expand_[0]; }
  void SetChildForceExpandWidth(bool value) { Change(expand_[0], value); }
  bool ChildForceExpandHeight() const { return expand_[1]; }
  void SetChildForceExpandHeight(bool value) { Change(expand_[1], value); }
  bool UseChildScaleWidth() const { return scale_[0]; }
  void SetUseChildScaleWidth(bool value) { Change(scale_[0], value); }
  bool UseChildScaleHeight() const { return scale_[1]; }
  void SetUseChildScaleHeight(bool value) { Change(scale_[1], value); }

  LayoutSizes CalculateSizes(int axis) const override;
  void SetLayout(int axis) override;

 protected:
  explicit LinearLayoutGroup(bool vertical = false) : vertical_(vertical) {}
  int MainAxis() const { return vertical_ ? 1 : 0; }

 private:
  /// The child's sizes along `axis` as this group counts them, before scaling.
  LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
  float ChildScale(const RectTransform& child, int axis) const;

  bool vertical_;
  float spacing_ = 0;
  bool control_[2] = {true, true};
  bool expand_[2] = {true, true};
  bool scale_[2] = {false, false};
};

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, LinearLayoutGroup> {
 public:
  HorizontalLayoutGroup() : ComponentOf(false) {}
};

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LinearLayoutGroup> {
 public:
  VerticalLayoutGroup() : ComponentOf(true) {}
};

}  // namespace Engine
