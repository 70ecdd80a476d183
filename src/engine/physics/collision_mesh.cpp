/*
 * Copies triangles into a bounding-volume tree and finds the nearest one a world-space ray meets.
 * The constructor checks the indices, then `Build` splits the triangles recursively, reordering
 * `order_` rather than the triangles themselves. `Raycast` walks the tree with a stack, placing
 * boxes and corners in the world as it goes. The ray is never taken into local space, so no
 * inverse matrix is needed and distances stay in world units.
 */
#include "engine/physics/collision_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/physics/triangle_intersection.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

constexpr uint32_t kLeafSize = 4;

/// A local box placed in the world by a matrix: the box around the placed box.
struct Placement {
  // `Magnitude` is `Linear` with each entry made positive. Multiplying it by a box's half size
  // gives the half size of the box around the turned one: half sizes (1, 1, 0) turned 45 degrees
  // about z become about (1.41, 1.41, 0).
  glm::mat3 Linear, Magnitude;
  Vector3 Translation;

  explicit Placement(const Matrix4& matrix)
      : Linear(matrix),
        Magnitude(glm::abs(Linear[0]), glm::abs(Linear[1]), glm::abs(Linear[2])),
        Translation(matrix[3]) {}

  Vector3 Point(Vector3 local) const { return Linear * local + Translation; }
  Bounds Box(const Bounds& local) const {
    const Vector3 centre = Point(local.Center());
    // Slack keeps flattened boxes and triangles lying in a box's face from slipping past through rounding.
    const Vector3 half = Magnitude * (local.Size() * 0.5F);
    const Vector3 slack = half * 1e-5F + 1e-6F;
    return {centre - half - slack, centre + half + slack};
  }
};

/// Where the ray enters the box, or nothing when it misses it within `maxDistance`.
std::optional<float> Enter(const Ray& ray, const Bounds& box, float maxDistance) {
  // Starting at 0 makes a ray that begins inside the box enter at 0 and rules out boxes behind it.
  // For a box from 2 to 4 on an axis, origin 0 and direction -1 give the range -4 to -2, so `far`
  // falls below `near` and the box is missed.
  float near = 0, far = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.Origin[axis], direction = ray.Direction[axis];
    // A ray parallel to this pair of faces is either between them all along or never. Dividing
    // would give NaN for an origin lying exactly on a face.
    if (direction == 0) {
      if (origin < box.Min[axis] || origin > box.Max[axis]) return std::nullopt;
      continue;
    }
    float t1 = (box.Min[axis] - origin) / direction, t2 = (box.Max[axis] - origin) / direction;
    if (t1 > t2) std::swap(t1, t2);
    near = std::max(near, t1);
    far = std::min(far, t2);
    if (near > far) return std::nullopt;
  }
  return near;
}

}  // namespace

std::shared_ptr<const CollisionMesh> CollisionMesh::From(std::shared_ptr<Mesh> mesh) {
  if (!mesh) throw NullError("A collision mesh needs a mesh to copy");
  const auto vertices = mesh->Vertices();
  const auto uv = mesh->UV();
  const auto triangles = mesh->Triangles();
  auto made =
      std::make_shared<CollisionMesh>(std::vector(vertices.begin(), vertices.end()), std::vector(uv.begin(), uv.end()),
                                      std::vector(triangles.begin(), triangles.end()));
  // Only copies made here have a source; the public constructor leaves it null. Holding it also
  // keeps the mesh alive as long as the copy.
  made->source_ = std::move(mesh);
  return made;
}

CollisionMesh::CollisionMesh(std::vector<Vector3> vertices, std::vector<Vector2> uv, std::vector<uint32_t> triangles)
    : vertices_(std::move(vertices)), uv_(std::move(uv)), indices_(std::move(triangles)) {
  if (indices_.size() % 3 != 0)
    throw ArgumentError(fmt::format("A collision mesh needs whole triangles, not {} indices", indices_.size()));
  if (!uv_.empty() && uv_.size() != vertices_.size())
    throw ArgumentError(fmt::format("A collision mesh has {} uv for {} vertices", uv_.size(), vertices_.size()));
  // Checked once here because `Triangle` and `TextureCoord` index the vertices and uv without
  // checks.
  for (const uint32_t index : indices_)
    if (index >= vertices_.size())
      throw RangeError(fmt::format("A triangle names vertex {} of {}", index, vertices_.size()));
  bounds_ = Bounds::Around(vertices_);
  const auto count = static_cast<uint32_t>(TriangleCount());
  // Without triangles `nodes_` stays empty, which `Raycast` takes as nothing to meet.
  if (count == 0) return;
  std::vector<Vector3> centres(count);
  order_.resize(count);
  for (uint32_t triangle = 0; triangle < count; ++triangle) {
    const auto corners = Triangle(static_cast<int>(triangle));
    centres[triangle] = (corners[0] + corners[1] + corners[2]) / 3.0F;
    order_[triangle] = triangle;
  }
  nodes_.reserve(2 * count / kLeafSize + 1);
  // `Build` fills a node that already exists, so the root is added first.
  nodes_.emplace_back();
  Build(0, 0, count, centres);
}

// Fills `node` for the `count` entries of `order_` from `first`, and adds its subtrees behind it.
// `node` must be the last entry of `nodes_` on the call, which puts its first child at `node + 1`.
// Nodes are reached by index throughout, since adding one may move the array.
void CollisionMesh::Build(uint32_t node, uint32_t first, uint32_t count, std::vector<Vector3>& centres) {
  const auto begin = order_.begin() + first, end = begin + count;
  // The box starts inside out, so the first corner sets both its ends.
  Engine::Bounds box{Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
  Engine::Bounds around = box;
  for (auto at = begin; at != end; ++at) {
    for (const Vector3& corner : Triangle(static_cast<int>(*at))) {
      box.Min = glm::min(box.Min, corner);
      box.Max = glm::max(box.Max, corner);
    }
    around.Min = glm::min(around.Min, centres[*at]);
    around.Max = glm::max(around.Max, centres[*at]);
  }
  nodes_[node].Box = box;
  const Vector3 spread = around.Size();
  // Splits along the axis where the centres spread widest, not where the triangles' own box is
  // longest.
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  // Triangles whose centres all coincide can't be told apart by a split, so they share one leaf
  // even when there are more than `kLeafSize`.
  if (count <= kLeafSize || spread[axis] <= 0) {
    nodes_[node].Index = first;
    nodes_[node].Count = count;
    return;
  }
  // Halving by count keeps the tree balanced however unevenly the triangles lie: 10 triangles
  // split into 5 and 5, then each 5 into leaves of 2 and 3, making 7 nodes.
  const uint32_t half = count / 2;
  std::nth_element(begin, begin + half, end,
                   [&](uint32_t a, uint32_t b) { return centres[a][axis] < centres[b][axis]; });
  const auto left = static_cast<uint32_t>(nodes_.size());
  nodes_.emplace_back();
  Build(left, first, half, centres);
  // The second child's index is known only once the whole first subtree has been added, so it is
  // stored while the first child's is implied.
  const auto right = static_cast<uint32_t>(nodes_.size());
  nodes_.emplace_back();
  nodes_[node].Index = right;
  Build(right, first + half, count - half, centres);
}

std::array<Vector3, 3> CollisionMesh::Triangle(int triangle) const {
  const size_t at = static_cast<size_t>(triangle) * 3;
  return {vertices_[indices_[at]], vertices_[indices_[at + 1]], vertices_[indices_[at + 2]]};
}

Vector2 CollisionMesh::TextureCoord(int triangle, Vector3 barycentric) const {
  if (uv_.empty()) return Vector2(0);
  const size_t at = static_cast<size_t>(triangle) * 3;
  return uv_[indices_[at]] * barycentric.x + uv_[indices_[at + 1]] * barycentric.y +
         uv_[indices_[at + 2]] * barycentric.z;
}

std::optional<CollisionMesh::Hit> CollisionMesh::Raycast(const Ray& ray, const Matrix4& localToWorld,
                                                         float maxDistance) const {
  if (nodes_.empty()) return std::nullopt;
  const Placement placement(localToWorld);
  std::optional<Hit> best;
  float reach = maxDistance;

  struct Pending {
    uint32_t Node;
    float Near;
  };
  // Nearer children are taken first, so the stack holds at most one sibling per level.
  std::array<Pending, 64> stack;
  size_t depth = 0;
  if (const auto near = Enter(ray, placement.Box(nodes_[0].Box), reach)) stack[depth++] = {0, *near};
  while (depth > 0) {
    const Pending pending = stack[--depth];
    // `reach` may have shrunk since this node was pushed, so its entry distance is checked again
    // before any work on it.
    if (pending.Near > reach) continue;
    const Node& node = nodes_[pending.Node];
    if (node.Count > 0) {
      for (uint32_t at = node.Index; at < node.Index + node.Count; ++at) {
        const auto corners = Triangle(static_cast<int>(order_[at]));
        const auto hit = IntersectTriangle(ray, placement.Point(corners[0]), placement.Point(corners[1]),
                                           placement.Point(corners[2]), reach);
        if (!hit) continue;
        reach = hit->Distance;
        // Reports the triangle's number in the mesh, not its place in `order_`, so it can be
        // passed to `Triangle` and `TextureCoord`.
        best = Hit{hit->Distance, static_cast<int>(order_[at]), hit->Barycentric};
      }
      continue;
    }
    const uint32_t first = pending.Node + 1, second = node.Index;
    auto nearFirst = Enter(ray, placement.Box(nodes_[first].Box), reach);
    auto nearSecond = Enter(ray, placement.Box(nodes_[second].Box), reach);
    if (nearFirst && nearSecond) {
      const bool firstIsNearer = *nearFirst <= *nearSecond;
      // The farther child goes in first, so the nearer is popped next and its hits can rule the
      // farther one out.
      stack[depth++] = firstIsNearer ? Pending{second, *nearSecond} : Pending{first, *nearFirst};
      stack[depth++] = firstIsNearer ? Pending{first, *nearFirst} : Pending{second, *nearSecond};
    } else if (nearFirst) {
      stack[depth++] = {first, *nearFirst};
    } else if (nearSecond) {
      stack[depth++] = {second, *nearSecond};
    }
  }
  return best;
}

}  // namespace Engine
