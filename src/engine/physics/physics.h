#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/components/layer_mask.h"
#include "engine/scene/type_registry.h"

namespace Engine {

class Physics {
 public:
  /// The nearest hit along the ray within `maxDistance` on an enabled collider of an active object whose layer is in
  /// `layerMask`. Cost: one bounding-box test per such collider, then its tree for the ones the ray enters.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                           LayerMask layerMask = LayerMask::Everything());
};

/// Registers MeshCollider and BoxCollider for scene data.
void RegisterPhysicsComponents(TypeRegistry& registry);

}  // namespace Engine
