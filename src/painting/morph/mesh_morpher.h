#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// Dents the rock's mesh under the fingers; the vertices spring back when they let go.
class MeshMorpher : public Engine::ComponentOf<MeshMorpher> {
 public:
  static void Describe(Engine::Fields<MeshMorpher>& fields);
};

}  // namespace Tessary
