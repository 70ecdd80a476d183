#pragma once

#include "engine/core/math.h"

namespace Engine {
class Mesh;
class MeshFilter;
class Transform;
}  // namespace Engine

namespace Tessary {

/// The world point of a texture coordinate on a mesh's surface. The first triangle, in index order, whose texture
/// coordinates hold `uv` wins, so a point on a shared edge belongs to the earlier triangle. Triangles of zero area
/// in texture space, and those that name a corner without a position or texture coordinate, are skipped. Without a hit
/// the answer is false and `world` is zero. Cost: one pass over the triangles.
struct CalculateUVWorldPosition {
  /// The filter's shared mesh, placed by the filter's transform.
  static bool GetUVWorldPosition(const Engine::MeshFilter& filter, Engine::Vector2 uv, Engine::Vector3& world);
  /// The shared mesh of the transform's mesh filter; NullError when its object has none.
  static bool Perform(const Engine::Transform& transform, Engine::Vector2 uv, Engine::Vector3& world);
  static bool Perform(const Engine::Transform& transform, const Engine::Mesh& mesh, Engine::Vector2 uv,
                      Engine::Vector3& world);

  /// Half the cross product of (p1 - p3) and (p2 - p3): positive for counter-clockwise points.
  static float CalculateSignedTriangleArea(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3);
};

}  // namespace Tessary
