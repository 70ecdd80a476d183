/*
 * Clamps a value between two bounds and shows its share through the horizontal anchors of the fill
 * and the handle.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Slider::Describe(Fields<Slider>& fields) {
  fields.Field("fillRect", &Slider::FillRect)
      .Field("handleRect", &Slider::HandleRect)
      .Property<float>("minValue", &Slider::MinValue, &Slider::SetMinValue)
      .Property<float>("maxValue", &Slider::MaxValue, &Slider::SetMaxValue)
      .Property<float>("value", &Slider::Value, &Slider::SetValueWithoutNotify)
      .Field("onValueChanged", &Slider::OnValueChanged)
      .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetMinValue(float value) {
  min_ = value;
  Set(value_, true);
}

void Slider::SetMaxValue(float value) {
  max_ = value;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  if (max_ == min_) return 0;
  return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::Set(float value, bool notify) {
  // std::clamp needs its lower bound first, so reversed bounds are sorted: with 10 and 0, a value
  // of 12 becomes 10.
  const float kept = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
  const bool changed = kept != value_;
  value_ = kept;
  // Placed even if the value is unchanged, because a bound may have moved: 5 in 0 to 10 sits at
  // 0.5, but at 0.25 once the maximum is 20.
  Place();
  if (changed && notify) OnValueChanged.Invoke(value_);
}

void Slider::Place() {
  const float share = NormalizedValue();
  if (RectTransform* fill = FillRect.Get()) {
    fill->SetAnchorMin({0, fill->AnchorMin().y});
    fill->SetAnchorMax({share, fill->AnchorMax().y});
  }
  if (RectTransform* handle = HandleRect.Get()) {
    // Equal x anchors pin the handle to one point; the y anchors are kept.
    handle->SetAnchorMin({share, handle->AnchorMin().y});
    handle->SetAnchorMax({share, handle->AnchorMax().y});
  }
}

}  // namespace Engine
