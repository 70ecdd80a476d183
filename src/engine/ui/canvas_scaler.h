#pragma once

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"

namespace Engine {

enum class CanvasScaleMode {
  /// A canvas unit is `ScaleFactor` screen pixels, whatever the screen.
  ConstantPixelSize,
  /// The canvas is as many units as the reference resolution, matched to the screen's width, height or between.
  ScaleWithScreenSize,
};

/// Gives the root canvas on its object its scale factor: screen pixels per canvas unit.
class CanvasScaler : public ComponentOf<CanvasScaler> {
 public:
  static void Describe(Fields<CanvasScaler>& fields);

  CanvasScaleMode ScaleMode() const { return mode_; }
  void SetScaleMode(CanvasScaleMode mode);
  /// For constant pixel size. Throws ArgumentError unless positive.
  float ConstantScaleFactor() const { return constantFactor_; }
  void SetConstantScaleFactor(float factor);
  Vector2 ReferenceResolution() const { return reference_; }
  /// Throws ArgumentError unless both sides are positive.
  void SetReferenceResolution(Vector2 resolution);
  /// 0 matches the width, 1 the height; between, the scale is the geometric blend of the two. Clamped to [0, 1].
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

  /// The scale factor for a screen of `screenSize` screen pixels.
  float FactorFor(Vector2 screenSize) const;

 protected:
  void OnEnable() override { Refit(); }
  void OnDisable() override { Refit(); }

 private:
  void Refit();

  CanvasScaleMode mode_ = CanvasScaleMode::ScaleWithScreenSize;
  float constantFactor_ = 1;
  Vector2 reference_{540, 960};
  float match_ = 0;
};

template <>
struct EnumNames<CanvasScaleMode> {
  static constexpr std::pair<CanvasScaleMode, const char*> Table[] = {
      {CanvasScaleMode::ConstantPixelSize, "ConstantPixelSize"},
      {CanvasScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
};

}  // namespace Engine
