#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_event.h"

namespace Engine {

class RectTransform;

/// A horizontal bar that shows a value between `MinValue` and `MaxValue`: the fill's right edge and the handle sit
/// at the value's share of the slider's width, left to right. It takes no touches; code sets the value.
class Slider : public ComponentOf<Slider> {
 public:
  static void Describe(Fields<Slider>& fields);

  /// Stretched from the left edge of its parent to the value.
  Handle<RectTransform> FillRect;
  /// Anchored at the value.
  Handle<RectTransform> HandleRect;

  float MinValue() const { return min_; }
  void SetMinValue(float value);
  float MaxValue() const { return max_; }
  void SetMaxValue(float value);
  float Value() const { return value_; }
  /// Kept between the bounds, whichever way round they are; raises `OnValueChanged` when the value changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  /// The value's share of the way from `MinValue` to `MaxValue`, 0 to 1; 0 when the bounds are equal.
  float NormalizedValue() const;

  SceneEvent<float> OnValueChanged;

 protected:
  void OnEnable() override { Place(); }

 private:
  void Set(float value, bool notify);
  void Place();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};

}  // namespace Engine
