#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"

namespace Engine {

class Mesh;

/// A collider shaped as a mesh, copied when it is set: meshes deformed afterwards (dents, waves) leave the collider
/// and its texture coordinates as they were. Without an explicit mesh it takes its object's MeshFilter mesh when it
/// wakes. Clones share the copy.
class MeshCollider : public ComponentOf<MeshCollider, Collider> {
 public:
  static void Describe(Fields<MeshCollider>& fields);

  /// The mesh it was copied from, or null.
  std::shared_ptr<Mesh> SharedMesh() const { return geometry_ ? geometry_->Source() : nullptr; }
  /// Copies the mesh as it is now. Cost: O(n log n) for n triangles. Null clears the shape.
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  const std::shared_ptr<const CollisionMesh>& Geometry() const { return geometry_; }

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<const CollisionMesh> geometry_;
};

}  // namespace Engine
