/*
 * Asks each eligible collider in turn for its hit and keeps the nearest one.
 */
#include "engine/physics/physics.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/object.h"

namespace Engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layerMask) {
  std::optional<RaycastHit> best;
  for (const Collider* collider : Collider::All()) {
    if (!collider->IsActiveAndEnabled() || !layerMask.Contains(collider->GetObject().Layer())) continue;
    // Passing the best distance so far as the limit means that any hit returned can replace the
    // best without a comparison.
    if (auto hit = collider->Raycast(ray, best ? best->Distance : maxDistance)) best = std::move(hit);
  }
  return best;
}

void RegisterPhysicsComponents(TypeRegistry& registry) {
  registry.Register<MeshCollider>();
  registry.Register<BoxCollider>();
}

}  // namespace Engine
