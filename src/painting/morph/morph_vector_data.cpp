/*
 * Adds distance constraints to a vertex's spring state and clears that state.
 */
#include "painting/morph/morph_vector_data.h"

namespace Tessary {

void MorphVectorData::AddConstraint(int32_t i, float restDistance, float strength) {
  constraints.push_back({.i = i, .restDistance = restDistance, .strength = strength, .isActive = true});
}

// Leaves isBubble as it is. The influence of 0 lasts until MeshMorpher::Update next sets it, which
// it does for vertices that are not bubbles.
void MorphVectorData::Reset() {
  childBubbles.clear();
  isPermanentlyFixed = false;
  physicsInfluenceFactor = 0;
  isFlipped = false;
  isTorn = false;
  velocity = Engine::Vector3(0);
  constraints.clear();
}

}  // namespace Tessary
