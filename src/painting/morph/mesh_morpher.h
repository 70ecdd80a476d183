#pragma once

#include <memory>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace Tessary {

/// The morpher's settings asset.
struct MeshMorpherConfiguration {
  static void Describe(Engine::RecordFields<MeshMorpherConfiguration>&) {}
};

/// Dents the rock's mesh under the fingers; the vertices spring back when they let go.
class MeshMorpher : public Engine::ComponentOf<MeshMorpher> {
 public:
  static void Describe(Engine::Fields<MeshMorpher>& fields);

  std::shared_ptr<MeshMorpherConfiguration> Configuration;
};

}  // namespace Tessary
