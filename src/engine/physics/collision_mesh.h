#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/ray.h"
#include "engine/render/bounds.h"

namespace Engine {

class Mesh;

/// A still copy of a mesh's positions, uv and triangles, with a bounding-volume tree over the triangles, for rays
/// to meet. Immutable once built, so colliders and their clones share it; later edits to the mesh don't reach it.
class CollisionMesh {
 public:
  /// Copies the mesh as it is now. Cost: a copy of its streams and O(n log n) for n triangles.
  static std::shared_ptr<const CollisionMesh> From(std::shared_ptr<Mesh> mesh);

  /// `uv` may be empty, or must match the vertices. Throws ArgumentError for a partial triangle, RangeError for an
  /// index past the vertices.
  CollisionMesh(std::vector<Vector3> vertices, std::vector<Vector2> uv, std::vector<uint32_t> triangles);

  /// The mesh it was copied from, or null.
  const std::shared_ptr<Mesh>& Source() const { return source_; }
  int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
  /// Local space.
  const Engine::Bounds& Bounds() const { return bounds_; }
  std::array<Vector3, 3> Triangle(int triangle) const;
  /// The uv at those corner weights of the triangle; zero without uv.
  Vector2 TextureCoord(int triangle, Vector3 barycentric) const;

  struct Hit {
    float Distance = 0;
    int Triangle = -1;
    Vector3 Barycentric{0};
  };
  /// The nearest triangle, placed in the world by `localToWorld` (any matrix: mirrored and flattened ones too), that
  /// the world-space ray meets within `maxDistance`. Cost: about log n box tests and a few triangle tests.
  std::optional<Hit> Raycast(const Ray& ray, const Matrix4& localToWorld, float maxDistance) const;

 private:
  struct Node {
    Engine::Bounds Box;
    /// A leaf's first entry in `order_`; an inner node's second child (the first follows it).
    uint32_t Index = 0;
    /// Triangles in a leaf; zero for an inner node.
    uint32_t Count = 0;
  };

  void Build(uint32_t node, uint32_t first, uint32_t count, std::vector<Vector3>& centres);

  std::shared_ptr<Mesh> source_;
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<uint32_t> indices_;
  std::vector<uint32_t> order_;
  std::vector<Node> nodes_;
  Engine::Bounds bounds_;
};

}  // namespace Engine
