/*
 * Meets a ray with a box by placing its eight corners in the world and testing the twelve
 * triangles of its faces. Working on placed corners lets rotation, mirroring and uneven scale need
 * no special case. A ray that starts inside meets the wall ahead of it, as either side of a
 * triangle counts.
 */
#include "engine/physics/box_collider.h"

#include <array>

#include "engine/physics/triangle_intersection.h"
#include "engine/scene/transform.h"

namespace Engine {

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  fields.Field("center", &BoxCollider::Center).Field("size", &BoxCollider::Size);
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
  // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z; each face is two triangles of its four corners.
  static constexpr std::array<std::array<int, 4>, 6> kFaces = {
      {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}}};
  const Matrix4& localToWorld = GetTransform().LocalToWorld();
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // Corner 5 has bits 0 and 2 set, giving (0.5, -0.5, 0.5) before `Size` scales it.
    const Vector3 sign((i & 1) ? 0.5F : -0.5F, (i & 2) ? 0.5F : -0.5F, (i & 4) ? 0.5F : -0.5F);
    corners[i] = Vector3(localToWorld * Vector4(Center + sign * Size, 1));
  }
  std::optional<RaycastHit> best;
  float reach = maxDistance;
  for (const auto& face : kFaces) {
    for (const auto& [a, b, c] : {std::array{face[0], face[1], face[2]}, std::array{face[0], face[2], face[3]}}) {
      const auto hit = IntersectTriangle(ray, corners[a], corners[b], corners[c], reach);
      if (!hit) continue;
      // Later triangles must be at least as near, so the last hit kept is the nearest.
      reach = hit->Distance;
      best = RaycastHit{.Point = ray.GetPoint(hit->Distance),
                        .Normal = FacingNormal(ray, corners[a], corners[b], corners[c]),
                        .Distance = hit->Distance,
                        .Collider = Handle<Collider>(const_cast<BoxCollider*>(this))};
    }
  }
  return best;
}

}  // namespace Engine
