/*
 * Measures and places a row or column of children. `CalculateSizes` adds the children up along the
 * main axis and takes the largest across it; `SetLayout` uses that sum to find how far the group's
 * real size exceeds it or falls short. Both read children through `ChildSizes` and `ChildScale`,
 * so measuring and placing work from the same numbers.
 */
#include "engine/ui/layout/linear_layout_group.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace Engine {

void LinearLayoutGroup::Describe(Fields<LinearLayoutGroup>& fields) {
  using G = LinearLayoutGroup;
  fields.Property<float>("spacing", &G::Spacing, &G::SetSpacing)
      .Property<bool>("controlChildWidth", &G::ControlChildWidth, &G::SetControlChildWidth)
      .Property<bool>("controlChildHeight", &G::ControlChildHeight, &G::SetControlChildHeight)
      .Property<bool>("childForceExpandWidth", &G::ChildForceExpandWidth, &G::SetChildForceExpandWidth)
      .Property<bool>("childForceExpandHeight", &G::ChildForceExpandHeight, &G::SetChildForceExpandHeight)
      .Property<bool>("useChildScaleWidth", &G::UseChildScaleWidth, &G::SetUseChildScaleWidth)
      .Property<bool>("useChildScaleHeight", &G::UseChildScaleHeight, &G::SetUseChildScaleHeight);
}

float LinearLayoutGroup::ChildScale(const RectTransform& child, int axis) const {
  return scale_[axis] ? child.LocalScale()[axis] : 1.0F;
}

LayoutSizes LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
  LayoutSizes sizes;
  if (control_[axis]) {
    sizes = LayoutSizesOf(child, axis);
  } else {
    // `SizeDelta` stands for the child's size here, which holds while its anchors coincide on this
    // axis.
    const float own = child.SizeDelta()[axis];
    sizes = {own, own, 0};
  }
  if (expand_[axis]) sizes.Flexible = std::max(sizes.Flexible, 1.0F);
  return sizes;
}

LayoutSizes LinearLayoutGroup::CalculateSizes(int axis) const {
  const auto children = LaidOutChildren(*GetRectTransform());
  const bool along = axis == MainAxis();
  LayoutSizes total;
  for (const RectTransform* child : children) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    const float scale = ChildScale(*child, axis);
    if (along) {
      total.Min += sizes.Min * scale + Spacing();
      total.Preferred += sizes.Preferred * scale + Spacing();
      total.Flexible += sizes.Flexible;
    } else {
      total.Min = std::max(total.Min, sizes.Min * scale);
      total.Preferred = std::max(total.Preferred, sizes.Preferred * scale);
      total.Flexible = std::max(total.Flexible, sizes.Flexible);
    }
  }
  // Each child added one spacing, but there is one gap fewer: three children of 30 with spacing 5
  // add up to 105, and taking 5 off gives 100.
  if (along && !children.empty()) {
    total.Min -= Spacing();
    total.Preferred -= Spacing();
  }
  const float padding = Padding().Along(axis);
  return {total.Min + padding, total.Preferred + padding, total.Flexible};
}

void LinearLayoutGroup::SetLayout(int axis) {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const auto children = LaidOutChildren(*rect);
  const float size = rect->Rect().Size()[axis];
  const float padding = Padding().Along(axis);

  if (axis != MainAxis()) {
    const float inner = size - padding;
    for (RectTransform* child : children) {
      const LayoutSizes sizes = ChildSizes(*child, axis);
      const float scale = ChildScale(*child, axis);
      // A flexible child may grow to fill the inner space, while an inflexible one stops at its
      // preferred size: with 200 inside, a preferred size of 80 gives 200 or 80.
      const float required = Clamp(inner, sizes.Min, sizes.Flexible > 0 ? size : sizes.Preferred);
      if (control_[axis]) {
        SetChildAlongAxis(*child, axis, StartOffset(axis, required * scale), scale, required);
      } else {
        // The child keeps its size and is aligned inside its cell: a cell of 100 around a centred
        // child of 60 shifts it by 20.
        const float offsetInCell = (required - child->SizeDelta()[axis]) * AlignmentOnAxis(axis);
        SetChildAlongAxis(*child, axis, StartOffset(axis, required * scale) + offsetInCell * scale, scale, {});
      }
    }
    return;
  }

  const LayoutSizes total = CalculateSizes(axis);
  float position = axis == 0 ? Padding().Left : Padding().Top;
  float flexibleShare = 0;
  const float surplus = size - total.Preferred;
  if (surplus > 0) {
    if (total.Flexible == 0) {
      // No child can grow, so the line as a whole is aligned; `StartOffset` takes the space
      // without padding.
      position = StartOffset(axis, total.Preferred - padding);
    } else {
      flexibleShare = surplus / total.Flexible;
    }
  }
  // With a size of 100, no padding, spacing 10 and two children of minimum 20 and preferred 60,
  // the totals are 50 and 130. The factor is 50 / 80 = 0.625 and each child gets 45, which fills
  // 45 + 10 + 45. Equal totals would divide by zero.
  const float towardsPreferred =
      total.Min == total.Preferred ? 0 : Clamp01((size - total.Min) / (total.Preferred - total.Min));
  for (RectTransform* child : children) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    const float scale = ChildScale(*child, axis);
    // A surplus of 80 over flexible sizes 1 and 3 makes a share of 20, so the children grow by 20
    // and 60.
    const float childSize =
        LerpUnclamped(sizes.Min, sizes.Preferred, towardsPreferred) + sizes.Flexible * flexibleShare;
    if (control_[axis]) {
      SetChildAlongAxis(*child, axis, position, scale, childSize);
    } else {
      const float offsetInCell = (childSize - child->SizeDelta()[axis]) * AlignmentOnAxis(axis);
      SetChildAlongAxis(*child, axis, position + offsetInCell * scale, scale, {});
    }
    position += childSize * scale + Spacing();
  }
}

}  // namespace Engine
