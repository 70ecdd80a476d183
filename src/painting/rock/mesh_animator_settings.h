#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/type_info.h"

namespace Tessary {

/// Zoom and hover tuning kept with the rock's animator; the game reads none of it.
struct MeshAnimatorSettings {
  float PanScaleThreshold = 1.2F;
  float RotationResetScaleThreshold = 1.1F;
  /// Seconds.
  float RotationResetDuration = 0.4F;
  /// Not read from scene data.
  Engine::AnimationCurve hoverY;

  static void Describe(Engine::RecordFields<MeshAnimatorSettings>& fields);
};

}  // namespace Tessary
