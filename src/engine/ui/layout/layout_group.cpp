/*
 * Holds the placement arithmetic for layout groups: StartOffset finds where the content begins,
 * and SetChildAlongAxis turns such an offset into anchors, size and anchored position.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/rect_transform.h"

namespace Engine {

void Padding::Describe(RecordFields<Padding>& fields) {
  fields.Field("left", &Padding::Left)
      .Field("right", &Padding::Right)
      .Field("top", &Padding::Top)
      .Field("bottom", &Padding::Bottom);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
  fields.Property<Engine::Padding>("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
      .Property<Engine::ChildAlignment>("childAlignment", &LayoutGroup::ChildAlignment,
                                        &LayoutGroup::SetChildAlignment);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Relies on the alignment values running row by row, three to a row: index 5 gives 1 across and
  // 0.5 down.
  const int index = static_cast<int>(alignment_);
  return (axis == 0 ? index % 3 : index / 3) * 0.5F;
}

float LayoutGroup::StartOffset(int axis, float requiredSpace) const {
  const float available = GetRectTransform()->Rect().Size()[axis];
  // With 300 available, 200 required and 20 of padding the surplus is 80, and centring adds 40 to
  // the leading padding.
  const float surplus = available - requiredSpace - padding_.Along(axis);
  return (axis == 0 ? padding_.Left : padding_.Top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float scale,
                                    std::optional<float> size) {
  Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
  // Both anchors meet at the left or top edge, so sizeDelta is the size itself.
  anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0F : 1.0F;
  child.SetAnchors(anchorMin, anchorMax);
  Vector2 sizeDelta = child.SizeDelta();
  if (size) sizeDelta[axis] = *size;
  child.SetSizeDelta(sizeDelta);
  const float extent = sizeDelta[axis] * scale;
  Vector2 anchored = child.AnchoredPosition();
  const float pivot = child.Pivot()[axis];
  // Vertical positions count down from the top while y points up: position 10, extent 100 and
  // pivot 0.5 give -60.
  anchored[axis] = axis == 0 ? position + extent * pivot : -position - extent * (1 - pivot);
  child.SetAnchoredPosition(anchored);
}

}  // namespace Engine
