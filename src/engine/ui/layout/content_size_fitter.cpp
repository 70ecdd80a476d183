/*
 * Writes the minimum or preferred size reported by LayoutSizesOf into the component's own
 * rectangle, one axis per SetLayout call, and marks the layout dirty when a fit mode really
 * changes.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/ui/layout/layout_sizes.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields) {
  fields.Property<Fit>("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
      .Property<Fit>("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
}

void ContentSizeFitter::Change(int axis, Fit fit) {
  if (fit_[axis] == fit) return;
  fit_[axis] = fit;
  SetDirty();
}

void ContentSizeFitter::SetLayout(int axis) {
  RectTransform* rect = GetRectTransform();
  // An unconstrained axis keeps the size it has, so the two axes can be fitted independently.
  if (!rect || fit_[axis] == Fit::Unconstrained) return;
  const LayoutSizes sizes = LayoutSizesOf(*rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  fit_[axis] == Fit::MinSize ? sizes.Min : sizes.Preferred);
}

}  // namespace Engine
