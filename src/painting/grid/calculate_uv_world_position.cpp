/*
 * Finds the world position on a mesh that corresponds to a UV coordinate. The shorter overloads
 * work their way from a transform or mesh filter to the mesh, and the last one searches its
 * triangles for one whose UVs enclose the point. A missing filter or mesh throws, while a UV that
 * no triangle covers returns false.
 */
#include "painting/grid/calculate_uv_world_position.h"

#include <algorithm>
#include <cmath>

#include "engine/render/components/mesh_filter.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "foundation/logging/null_guards.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;

bool CalculateUVWorldPosition::GetUVWorldPosition(const Engine::MeshFilter& filter, Engine::Vector2 uv,
                                                  Engine::Vector3& world) {
  return Perform(filter.GetTransform(), *ThrowIfNull(filter.SharedMesh()), uv, world);
}

bool CalculateUVWorldPosition::Perform(const Engine::Transform& transform, Engine::Vector2 uv, Engine::Vector3& world) {
  return GetUVWorldPosition(*ThrowIfNull(transform.GetObject().GetComponent<Engine::MeshFilter>()), uv, world);
}

bool CalculateUVWorldPosition::Perform(const Engine::Transform& transform, const Engine::Mesh& mesh, Engine::Vector2 uv,
                                       Engine::Vector3& world) {
  // Cleared first, so a miss leaves (0, 0, 0) and not the caller's old value.
  world = Engine::Vector3(0);
  const auto triangles = mesh.Triangles();
  const auto uvs = mesh.UV();
  const auto vertices = mesh.Vertices();
  const size_t corners = std::min(uvs.size(), vertices.size());
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const uint32_t i0 = triangles[i], i1 = triangles[i + 1], i2 = triangles[i + 2];
    if (i0 >= corners || i1 >= corners || i2 >= corners) continue;
    const Engine::Vector2 t0 = uvs[i0], t1 = uvs[i1], t2 = uvs[i2];
    const float area = CalculateSignedTriangleArea(t0, t1, t2);
    // A triangle with no area in UV space would make the divisions below meaningless.
    if (area == 0 || std::isnan(area)) continue;
    // Dividing by the signed area cancels the winding, so a point is inside when no weight is
    // negative. Corners (0, 0), (1, 0), (0, 1) and uv (0.25, 0.25) give weights 0.5, 0.25 and
    // 0.25.
    const float b0 = CalculateSignedTriangleArea(t1, t2, uv) / area;
    if (b0 < 0) continue;
    const float b1 = CalculateSignedTriangleArea(t2, t0, uv) / area;
    if (b1 < 0) continue;
    const float b2 = CalculateSignedTriangleArea(t0, t1, uv) / area;
    if (b2 < 0) continue;
    // Where UVs overlap or share an edge, the first matching triangle in index order wins.
    world = transform.TransformPoint(b0 * vertices[i0] + b1 * vertices[i1] + b2 * vertices[i2]);
    return true;
  }
  return false;
}

float CalculateUVWorldPosition::CalculateSignedTriangleArea(Engine::Vector2 p1, Engine::Vector2 p2,
                                                            Engine::Vector2 p3) {
  return ((p1.x - p3.x) * (p2.y - p3.y) - (p1.y - p3.y) * (p2.x - p3.x)) * 0.5F;
}

}  // namespace Tessary
