#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/type_info.h"

namespace Tessary {

/// How the rock gives under the fingers: a settings asset. Lengths are world units; the curves take the closeness
/// t to a finger, 1 at its centre and 0 at its radius, and have no default.
struct MeshMorpherConfiguration {
  /// Press weight by closeness.
  Engine::AnimationCurve fingerPressCurve;
  /// Weight of the drag along the finger's motion.
  Engine::AnimationCurve fingerSwipeCurve;
  /// Weight of the pull toward the finger.
  Engine::AnimationCurve fingerAttractCurve;
  /// A finger that slides off the rock keeps deforming while it stays down.
  bool keepMorphingOutside = false;
  /// Pull strength, in hundredths.
  float attractFactor = 0.5F;
  float fingerRadius = 1;
  /// Strength of the rebound kick when a finger lifts.
  float materialStickiness = 0;
  float fingerPressStrength = 0.5F;
  float fingerPressLimit = 1;
  /// Distance from the touch's start at which the effect reaches `fingerEffectAtMaxDistance`.
  float maxFingerDistanceFromOrigin = 3;
  float fingerEffectAtMaxDistance = 0;
  /// How much a pressed vertex is exempt from the spring while held.
  float fixedDuringSwipe = 0.75F;
  float fingerSwipeStrength = 1;
  /// The farthest a vertex may be dragged sideways from its rest position.
  float maxSwipeDistance = 0.01F;
  /// Spring speed; at 1 the surface is back at rest in one frame.
  float physicsSpeed = 1;
  /// Velocity damping base; 1 damps all velocity every frame.
  float velocityDecay = 1;
  /// Scale of the value passed to the morph action.
  float morphActionEffectFactor = 1;

  static void Describe(Engine::RecordFields<MeshMorpherConfiguration>& fields);
};

}  // namespace Tessary
