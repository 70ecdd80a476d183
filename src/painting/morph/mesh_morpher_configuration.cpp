/*
 * Lists the finger, spring and morph-action settings for the type description, each under a name
 * equal to its member's; a new member needs an entry here to be part of that description.
 */
#include "painting/morph/mesh_morpher_configuration.h"

#include "engine/animation/curve_serializer.h"

namespace Tessary {

void MeshMorpherConfiguration::Describe(Engine::RecordFields<MeshMorpherConfiguration>& fields) {
  using C = MeshMorpherConfiguration;
  // The language does not tie these strings to the members: renaming a member leaves its string as
  // it was, so data that goes by the old name still matches.
  fields.Field("fingerPressCurve", &C::fingerPressCurve)
      .Field("fingerSwipeCurve", &C::fingerSwipeCurve)
      .Field("fingerAttractCurve", &C::fingerAttractCurve)
      .Field("keepMorphingOutside", &C::keepMorphingOutside)
      .Field("attractFactor", &C::attractFactor)
      .Field("fingerRadius", &C::fingerRadius)
      .Field("materialStickiness", &C::materialStickiness)
      .Field("fingerPressStrength", &C::fingerPressStrength)
      .Field("fingerPressLimit", &C::fingerPressLimit)
      .Field("maxFingerDistanceFromOrigin", &C::maxFingerDistanceFromOrigin)
      .Field("fingerEffectAtMaxDistance", &C::fingerEffectAtMaxDistance)
      .Field("fixedDuringSwipe", &C::fixedDuringSwipe)
      .Field("fingerSwipeStrength", &C::fingerSwipeStrength)
      .Field("maxSwipeDistance", &C::maxSwipeDistance)
      .Field("physicsSpeed", &C::physicsSpeed)
      .Field("velocityDecay", &C::velocityDecay)
      .Field("morphActionEffectFactor", &C::morphActionEffectFactor);
}

}  // namespace Tessary
