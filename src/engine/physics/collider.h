#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/ray.h"
#include "engine/render/components/listed.h"
#include "engine/scene/component.h"

namespace Engine {

class Collider;

/// Where a ray met a collider. The normal is the unit normal of the surface met, on the side the ray came from.
struct RaycastHit {
  Vector3 Point{0};
  Vector3 Normal{0};
  float Distance = 0;
  Handle<Engine::Collider> Collider;
  /// The mesh triangle met, or -1 for a shape that isn't a mesh.
  int TriangleIndex = -1;
  /// The weights of the triangle's three corners at the point.
  Vector3 BarycentricCoordinate{0};
  /// The mesh's uv at the point, from the mesh as the collider copied it; zero without uv.
  Vector2 TextureCoord{0};
};

/// A shape that rays can meet, placed by its object's transform (mirroring and zero scales included).
/// `Physics::Raycast` skips disabled colliders and those of inactive or destroyed objects.
class Collider : public ComponentOf<Collider> {
 public:
  /// The nearest point within `maxDistance` where the world-space ray meets this shape, whatever the collider's
  /// enabled state.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const = 0;

  static const std::vector<Collider*>& All() { return Listed<Collider>::All(); }

 private:
  Listed<Collider> listed_{this};
};

}  // namespace Engine
