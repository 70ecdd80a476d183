#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/physics/ray.h"

namespace Engine {

/// Where a ray meets a triangle: the distance along the ray and the weights of the corners a, b and c there.
struct TriangleHit {
  float Distance = 0;
  Vector3 Barycentric{0};
};

/// Either face counts. A triangle seen edge-on, or collapsed to a line, is missed.
std::optional<TriangleHit> IntersectTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c, float maxDistance);

/// The unit normal of the triangle's plane on the side the ray comes from.
Vector3 FacingNormal(const Ray& ray, Vector3 a, Vector3 b, Vector3 c);

}  // namespace Engine
