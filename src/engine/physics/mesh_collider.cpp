/*
 * Gives an object the shape of a mesh through a shared, immutable `CollisionMesh`, made when scene
 * data is read, when a mesh is set, or on waking from the object's MeshFilter. Raycasts go to that
 * copy with the object's current transform, so moving the object needs no rebuild.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/assets/assets.h"
#include "engine/physics/triangle_intersection.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/scene/object.h"

namespace Engine {

/// Scene data gives the mesh's resource path; the copy is made as it is read.
template <>
struct Serializer<std::shared_ptr<const CollisionMesh>> {
  static void Read(const Json& json, std::shared_ptr<const CollisionMesh>& value, LoadContext& context) {
    std::shared_ptr<Mesh> mesh;
    Serializer<std::shared_ptr<Mesh>>::Read(json, mesh, context);
    value = mesh ? CollisionMesh::From(std::move(mesh)) : nullptr;
  }
  // Writes the source mesh, so a shape that was built without one is written as null.
  static Json Write(const std::shared_ptr<const CollisionMesh>& value) {
    return Serializer<std::shared_ptr<Mesh>>::Write(value ? value->Source() : nullptr);
  }
  static void Remap(std::shared_ptr<const CollisionMesh>&, const CloneMap&) {}
};

void MeshCollider::Describe(Fields<MeshCollider>& fields) { fields.Field("sharedMesh", &MeshCollider::geometry_); }

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  // Swaps in a new copy instead of changing the old one, so clones sharing the old copy keep it.
  geometry_ = mesh ? CollisionMesh::From(std::move(mesh)) : nullptr;
}

void MeshCollider::Awake() {
  // A mesh already set or read from scene data wins over the filter's.
  if (geometry_) return;
  if (const auto* filter = GetComponent<MeshFilter>(); filter && filter->SharedMesh())
    SetSharedMesh(filter->SharedMesh());
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) const {
  if (!geometry_) return std::nullopt;
  const Matrix4& localToWorld = GetTransform().LocalToWorld();
  const auto hit = geometry_->Raycast(ray, localToWorld, maxDistance);
  if (!hit) return std::nullopt;
  auto corners = geometry_->Triangle(hit->Triangle);
  // The normal is taken from placed corners, as turning a local normal by the matrix would tilt it
  // under uneven scale.
  for (Vector3& corner : corners) corner = Vector3(localToWorld * Vector4(corner, 1));
  return RaycastHit{.Point = ray.GetPoint(hit->Distance),
                    .Normal = FacingNormal(ray, corners[0], corners[1], corners[2]),
                    .Distance = hit->Distance,
                    .Collider = Handle<Collider>(const_cast<MeshCollider*>(this)),
                    .TriangleIndex = hit->Triangle,
                    .BarycentricCoordinate = hit->Barycentric,
                    .TextureCoord = geometry_->TextureCoord(hit->Triangle, hit->Barycentric)};
}

}  // namespace Engine
