/*
 * Stores per-axis size overrides and applies them on top of sizes computed elsewhere. Each real
 * change goes through Touch, which raises the version and asks for a rebuild.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/scene/object.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
  fields.Property<bool>("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout)
      .Property<float>("minWidth", &LayoutElement::MinWidth, &LayoutElement::SetMinWidth)
      .Property<float>("minHeight", &LayoutElement::MinHeight, &LayoutElement::SetMinHeight)
      .Property<float>("preferredWidth", &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth)
      .Property<float>("preferredHeight", &LayoutElement::PreferredHeight, &LayoutElement::SetPreferredHeight)
      .Property<float>("flexibleWidth", &LayoutElement::FlexibleWidth, &LayoutElement::SetFlexibleWidth)
      .Property<float>("flexibleHeight", &LayoutElement::FlexibleHeight, &LayoutElement::SetFlexibleHeight);
}

void LayoutElement::Override(LayoutSizes& sizes, int axis) const {
  // Zero is a real override; only negative values are passed over. The value replaces the old one
  // even when smaller, so 50 wins over a computed 80.
  if (min_[axis] >= 0) sizes.Min = min_[axis];
  if (preferred_[axis] >= 0) sizes.Preferred = preferred_[axis];
  if (flexible_[axis] >= 0) sizes.Flexible = flexible_[axis];
}

void LayoutElement::Touch() {
  // The version rises even when the object has a plain transform and there is no rectangle to
  // mark.
  ++version_;
  if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) LayoutRebuilder::MarkForRebuild(*rect);
}

}  // namespace Engine
