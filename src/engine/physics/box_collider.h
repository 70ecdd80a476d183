#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A collider shaped as a box in its object's local space.
class BoxCollider : public ComponentOf<BoxCollider, Collider> {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  Vector3 Center{0};
  Vector3 Size{1};

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;
};

}  // namespace Engine
