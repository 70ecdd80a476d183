/*
 * Computes how many screen pixels make up one canvas unit. Each setter checks or clamps its value,
 * stores it and calls Refit, which has the canvas on the same object fit itself again; that canvas
 * then asks back through FactorFor. The value must therefore be stored before Refit runs.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace Engine {

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
  fields.Property<CanvasScaleMode>("scaleMode", &CanvasScaler::ScaleMode, &CanvasScaler::SetScaleMode)
      .Property<float>("scaleFactor", &CanvasScaler::ConstantScaleFactor, &CanvasScaler::SetConstantScaleFactor)
      .Property<Vector2>("referenceResolution", &CanvasScaler::ReferenceResolution,
                         &CanvasScaler::SetReferenceResolution)
      .Property<float>("matchWidthOrHeight", &CanvasScaler::MatchWidthOrHeight, &CanvasScaler::SetMatchWidthOrHeight);
}

void CanvasScaler::SetScaleMode(CanvasScaleMode mode) {
  mode_ = mode;
  Refit();
}

void CanvasScaler::SetConstantScaleFactor(float factor) {
  if (!(factor > 0)) throw ArgumentError("scale factor must be positive: factor=" + std::to_string(factor));
  constantFactor_ = factor;
  Refit();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  // The sides are divisors in FactorFor, so zero, negative and NaN values are refused before
  // anything is stored.
  if (!(resolution.x > 0 && resolution.y > 0))
    throw ArgumentError("reference resolution must be positive: width=" + std::to_string(resolution.x) +
                        ", height=" + std::to_string(resolution.y));
  reference_ = resolution;
  Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = Clamp01(match);
  Refit();
}

float CanvasScaler::FactorFor(Vector2 screenSize) const {
  if (mode_ == CanvasScaleMode::ConstantPixelSize) return constantFactor_;
  // A screen without area has no usable logarithm, so the factor falls back to 1.
  if (!(screenSize.x > 0 && screenSize.y > 0)) return 1;
  // Blending the logarithms keeps the factor halfway between when one side doubles and the other halves.
  const float widthLog = std::log2(screenSize.x / reference_.x);
  const float heightLog = std::log2(screenSize.y / reference_.y);
  // With a reference of 540 by 960 and a screen of 1080 by 960 the logarithms are 1 and 0: match 0
  // gives 2, match 1 gives 1 and match 0.5 gives about 1.41.
  return std::exp2(LerpUnclamped(widthLog, heightLog, match_));
}

void CanvasScaler::Refit() {
  // Tests the object, not this component, so that switching off just the scaler still refits the
  // canvas.
  if (!GetObject().ActiveInHierarchy()) return;
  if (Canvas* canvas = GetComponent<Canvas>()) canvas->FitToScreen();
}

}  // namespace Engine
