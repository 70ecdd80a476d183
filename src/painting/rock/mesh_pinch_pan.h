#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// Two-finger zoom and, while zoomed, pan of the rock, through an invisible proxy the rock eases toward.
class MeshPinchPan : public Engine::ComponentOf<MeshPinchPan> {
 public:
  static void Describe(Engine::Fields<MeshPinchPan>& fields);
};

}  // namespace Tessary
