#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// The rock's presentation states: appear, hidden, timed returns to the centre and to the default zoom.
class MeshAnimator : public Engine::ComponentOf<MeshAnimator> {
 public:
  static void Describe(Engine::Fields<MeshAnimator>& fields);
};

}  // namespace Tessary
