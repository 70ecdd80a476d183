/*
 * Finds where a ray crosses a triangle by the Möller–Trumbore method, and which way the surface
 * faces there.
 */
#include "engine/physics/triangle_intersection.h"

#include <cmath>

namespace Engine {
namespace {

/// Lets a ray through the shared edge of two triangles hit one of them despite rounding.
constexpr float kEdgeSlack = 1e-6F;

}  // namespace

std::optional<TriangleHit> IntersectTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, float maxDistance) {
  const Vector3 edge1 = b - a, edge2 = c - a;
  const Vector3 p = glm::cross(ray.Direction, edge2);
  const float determinant = glm::dot(edge1, p);
  // Near zero the ray runs along the triangle's plane or the triangle has no area, and the
  // division below would blow up.
  if (std::abs(determinant) < 1e-20F) return std::nullopt;
  const float inverse = 1 / determinant;
  const Vector3 s = ray.Origin - a;
  const float u = glm::dot(s, p) * inverse;
  if (u < -kEdgeSlack || u > 1 + kEdgeSlack) return std::nullopt;
  const Vector3 q = glm::cross(s, edge1);
  const float v = glm::dot(ray.Direction, q) * inverse;
  if (v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return std::nullopt;
  const float distance = glm::dot(edge2, q) * inverse;
  // Written as a negated test so that a NaN distance counts as a miss.
  if (!(distance >= 0 && distance <= maxDistance)) return std::nullopt;
  // The edge slack admits weights just outside 0 to 1, so they are clamped and rescaled to sum to
  // 1.
  const float wb = Clamp01(u), wc = Clamp01(v);
  const float wa = Clamp01(1 - wb - wc);
  const float sum = wa + wb + wc;
  return TriangleHit{distance, Vector3(wa, wb, wc) / sum};
}

Vector3 FacingNormal(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 normal = Normalized(glm::cross(b - a, c - a));
  return glm::dot(normal, ray.Direction) > 0 ? -normal : normal;
}

}  // namespace Engine
