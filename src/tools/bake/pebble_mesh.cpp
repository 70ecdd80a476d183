/*
 * Turns a flat stone mask into a closed, rounded mesh, and looks points up on it or moves it to
 * and from a file. TraceOutline reduces the mask to a centre and one radius per spoke; BuildPebble
 * lays rings of vertices along those spokes, front first and then back, joins them with triangles,
 * and finally settles winding and normals. FrontPointAt depends on the front's triangles coming
 * first in the list, counted by `FrontTriangleCount`.
 */
#include "tools/bake/pebble_mesh.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>

#include "engine/core/failure.h"
#include "engine/render/mesh_file.h"

namespace Tessary {
namespace {

using Engine::Vector2;
using Engine::Vector3;

/// 1 at the centre, falling to 0 at the rim with an upright tangent: a full body with a rounded edge.
float Profile(float s) { return std::pow(std::max(0.0F, 1.0F - s * s * s), 0.45F); }

/// Ring radius fractions: dense toward the rim, where the surface bends.
float RingFraction(int ring, int rings) {
  // A quarter sine wave: of 32 rings, ring 1 lies at 0.05, ring 16 at 0.71 and ring 32 at 1, where
  // Profile reaches 0.
  return std::sin(static_cast<float>(ring) / rings * std::numbers::pi_v<float> / 2);
}

// Spoke i points at angle 2 * pi * i / spokes from +x toward growing rows, so the angles are
// implied by the index and must be computed the same way wherever Radius is used.
struct Outline {
  Vector2 Centre;             // fine pixels
  std::vector<float> Radius;  // fine pixels, per spoke
};

// Takes the mean of the covered pixel centres, marches outward along each spoke for the farthest
// covered pixel, then smooths the radii. An empty mask throws, which also keeps the mean from
// dividing by zero.
Outline TraceOutline(const ByteGrid& stone, int spokes) {
  double sumX = 0, sumY = 0;
  int64_t count = 0;
  for (int y = 0; y < stone.Height; ++y)
    for (int x = 0; x < stone.Width; ++x)
      if (stone.At(x, y)) {
        sumX += x + 0.5;
        sumY += y + 0.5;
        ++count;
      }
  if (count == 0) throw Engine::FormatError("the stone covers nothing");
  Outline outline{{static_cast<float>(sumX / count), static_cast<float>(sumY / count)}, {}};
  // The grid's diagonal: no covered pixel can lie farther than this from a centre inside the grid.
  const float reach = std::hypot(static_cast<float>(stone.Width), static_cast<float>(stone.Height));
  std::vector<float> raw(spokes);
  for (int i = 0; i < spokes; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * i / spokes;
    const Vector2 direction{std::cos(angle), std::sin(angle)};
    float farthest = 0;
    // Quarter steps are exact in float, so counting them walks the same radii as adding them up.
    for (int step = 0; static_cast<float>(step) * 0.25F < reach; ++step) {
      const float r = static_cast<float>(step) * 0.25F;
      const Vector2 p = outline.Centre + direction * r;
      const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
      // The march goes on past gaps, so holes and notches are bridged. Rays leave the grid before
      // `reach`, hence the bounds test ahead of the read.
      if (stone.Contains(x, y) && stone.At(x, y)) farthest = r;
    }
    raw[i] = farthest;
  }
  outline.Radius.resize(spokes);
  // Weights 1-2-1 round the closed ring: neighbours 10 and 10 pull a 14 down to 12. Reading from
  // `raw` keeps already smoothed values out of the sum.
  for (int i = 0; i < spokes; ++i)
    outline.Radius[i] = (raw[(i + spokes - 1) % spokes] + 2 * raw[i] + raw[(i + 1) % spokes]) / 4;
  return outline;
}

// Twice the signed area of triangle a, b, p; the sign tells on which side of the line from a to b
// the point lies.
float Cross2(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

// Vertices are added ring by ring and triangles only afterwards, by index. The shape needs at
// least 1 front ring and 2 back rings, since `front[1]` and the seam ring are used
// unconditionally.
PebbleMesh BuildPebble(const ByteGrid& stone, double unitsPerPixel, double viewX, double viewY, double viewSize,
                       Vector2 bareUV, const PebbleShape& shape) {
  const Outline outline = TraceOutline(stone, shape.Spokes);
  const float rim = static_cast<float>(shape.Rim / unitsPerPixel);
  const float perWorld = static_cast<float>(shape.UnitsPerWorld);
  const double centreX = viewX + viewSize / 2, centreY = viewY + viewSize / 2;
  PebbleMesh mesh;
  // Shared positions get one normal: the seam of the back keeps a smooth surface.
  std::vector<int> positionOf;

  // Design position on a spoke at a fraction of its radius. The rim is added before scaling, so
  // fraction 1 lands on the widened outline and inner rings spread evenly with it.
  const auto design = [&](int spoke, float fraction) {
    const float angle = 2 * std::numbers::pi_v<float> * spoke / shape.Spokes;
    const float r = (outline.Radius[spoke] + rim) * fraction;
    const Vector2 pixel = outline.Centre + Vector2(std::cos(angle), std::sin(angle)) * r;
    return Vector2(static_cast<float>(pixel.x * unitsPerPixel + viewX),
                   static_cast<float>(pixel.y * unitsPerPixel + viewY));
  };
  // Puts the view box's middle at the origin and negates both axes: y because rows grow downward,
  // x for the mirroring. At 256 units per world unit, a point 256 to the right of the middle gets
  // x = -1. A negative `position` makes the vertex its own position; otherwise it shares the
  // normal of the vertex with that index.
  const auto add = [&](Vector2 point, float z, Vector2 uv, int position) {
    mesh.Vertices.push_back(
        {-(point.x - static_cast<float>(centreX)) / perWorld, -(point.y - static_cast<float>(centreY)) / perWorld, z});
    mesh.UV.push_back(uv);
    positionOf.push_back(position < 0 ? static_cast<int>(positionOf.size()) : position);
    return static_cast<uint32_t>(mesh.Vertices.size() - 1);
  };
  const auto planar = [&](Vector2 point) {
    return Vector2(static_cast<float>((point.x - viewX) / viewSize),
                   static_cast<float>(1 - (point.y - viewY) / viewSize));
  };
  const Vector2 centrePoint(static_cast<float>(outline.Centre.x * unitsPerPixel + viewX),
                            static_cast<float>(outline.Centre.y * unitsPerPixel + viewY));
  const int spokes = shape.Spokes;

  // Front: a centre and rings out to the rim (the last ring, at height 0).
  const uint32_t frontCentre = add(centrePoint, static_cast<float>(shape.FrontHeight), planar(centrePoint), -1);
  std::vector<std::vector<uint32_t>> front(shape.FrontRings + 1);
  for (int ring = 1; ring <= shape.FrontRings; ++ring) {
    const float s = RingFraction(ring, shape.FrontRings);
    for (int spoke = 0; spoke < spokes; ++spoke) {
      const Vector2 point = design(spoke, s);
      front[ring].push_back(add(point, static_cast<float>(shape.FrontHeight) * Profile(s), planar(point), -1));
    }
  }
  // Back: from the rim inward. Its first ring still samples the bare band; then a seam to the bare point.
  std::vector<std::vector<uint32_t>> back(shape.BackRings + 1);
  // The back's outermost ring is the front's rim itself, the same indices, so the halves meet
  // without a crack and share normals there.
  back[shape.BackRings] = front[shape.FrontRings];
  std::vector<uint32_t> seam;
  for (int ring = shape.BackRings - 1; ring >= 1; --ring) {
    const float s = RingFraction(ring, shape.BackRings);
    for (int spoke = 0; spoke < spokes; ++spoke) {
      const Vector2 point = design(spoke, s);
      const float z = -static_cast<float>(shape.BackDepth) * Profile(s);
      // This ring is stored twice at the same place: once with planar uv for the band next to the
      // rim, once with the bare uv for everything further in. With a single vertex, one band would
      // stretch the texture all the way from the design to the bare point.
      if (ring == shape.BackRings - 1) {
        const uint32_t banded = add(point, z, planar(point), -1);
        seam.push_back(banded);
        back[ring].push_back(add(point, z, bareUV, static_cast<int>(banded)));
      } else {
        back[ring].push_back(add(point, z, bareUV, -1));
      }
    }
  }
  const uint32_t backCentre = add(centrePoint, -static_cast<float>(shape.BackDepth), bareUV, -1);

  const auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
    mesh.Triangles.insert(mesh.Triangles.end(), {a, b, c});
  };
  const auto band = [&](const std::vector<uint32_t>& inner, const std::vector<uint32_t>& outer) {
    for (int spoke = 0; spoke < spokes; ++spoke) {
      const int next = (spoke + 1) % spokes;
      // Each quad between two spokes is split in two; the winding chosen here doesn't matter, as
      // every triangle is checked below.
      triangle(inner[spoke], outer[spoke], outer[next]);
      triangle(inner[spoke], outer[next], inner[next]);
    }
  };
  const auto fan = [&](uint32_t centre, const std::vector<uint32_t>& ring) {
    for (int spoke = 0; spoke < spokes; ++spoke) triangle(centre, ring[spoke], ring[(spoke + 1) % spokes]);
  };
  fan(frontCentre, front[1]);
  for (int ring = 1; ring < shape.FrontRings; ++ring) band(front[ring], front[ring + 1]);
  // Must be taken after the last front triangle and before the first back one.
  mesh.FrontTriangleCount = static_cast<int>(mesh.Triangles.size() / 3);
  // The outermost back band uses the planar copies; the loop after it uses the bare ones.
  band(seam, back[shape.BackRings]);
  for (int ring = shape.BackRings - 1; ring > 1; --ring) band(back[ring - 1], back[ring]);
  fan(backCentre, back[1]);

  // Outward winding: away from the body's middle, which lies inside a plump pebble.
  const Vector3 middle(mesh.Vertices[frontCentre].x, mesh.Vertices[frontCentre].y,
                       static_cast<float>(shape.FrontHeight - shape.BackDepth) / 2);
  std::vector<Vector3> sums(mesh.Vertices.size(), Vector3(0));
  for (size_t t = 0; t < mesh.Triangles.size(); t += 3) {
    const Vector3 a = mesh.Vertices[mesh.Triangles[t]], b = mesh.Vertices[mesh.Triangles[t + 1]],
                  c = mesh.Vertices[mesh.Triangles[t + 2]];
    // The cross product's length is twice the triangle's area, so the sums below weight larger
    // triangles more.
    Vector3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, (a + b + c) / 3.0F - middle) < 0) {
      // Swapping two corners reverses the winding within the triangle's own three slots, so the
      // front's triangles stay first.
      std::swap(mesh.Triangles[t + 1], mesh.Triangles[t + 2]);
      normal = -normal;
    }
    for (int corner = 0; corner < 3; ++corner) sums[positionOf[mesh.Triangles[t + corner]]] += normal;
  }
  mesh.Normals.resize(mesh.Vertices.size());
  for (size_t v = 0; v < mesh.Vertices.size(); ++v) {
    const Vector3 sum = sums[positionOf[v]];
    const float length = glm::length(sum);
    // Dividing a zero sum by its length would give NaN; such a vertex gets +z instead.
    mesh.Normals[v] = length > 0 ? sum / length : Vector3(0, 0, 1);
  }
  return mesh;
}

// Tries the front triangles in order and blends the corners of the first whose uv triangle holds
// the point, edges included. Dividing by the signed area makes the weights positive inside for
// either winding. A mesh with a front count of 0, as ReadMeshFile returns, always yields nothing.
std::optional<Vector3> FrontPointAt(const PebbleMesh& mesh, Vector2 uv) {
  for (int t = 0; t < mesh.FrontTriangleCount; ++t) {
    const size_t at = static_cast<size_t>(t) * 3;
    const uint32_t i0 = mesh.Triangles[at], i1 = mesh.Triangles[at + 1], i2 = mesh.Triangles[at + 2];
    const Vector2 t0 = mesh.UV[i0], t1 = mesh.UV[i1], t2 = mesh.UV[i2];
    const float area = Cross2(t0, t1, t2);
    // A triangle with no area in uv space has no weights to divide out.
    if (area == 0 || std::isnan(area)) continue;
    const float b0 = Cross2(t1, t2, uv) / area, b1 = Cross2(t2, t0, uv) / area, b2 = Cross2(t0, t1, uv) / area;
    if (b0 < 0 || b1 < 0 || b2 < 0) continue;
    return mesh.Vertices[i0] * b0 + mesh.Vertices[i1] * b1 + mesh.Vertices[i2] * b2;
  }
  return std::nullopt;
}

void WriteMeshFile(const PebbleMesh& mesh, const std::filesystem::path& file) {
  const std::string bytes =
      Engine::MeshFile{.Vertices = mesh.Vertices, .Normals = mesh.Normals, .UV = mesh.UV, .Triangles = mesh.Triangles}
          .Encode();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A stream that failed to open stays failed through the write, so this covers opening too.
  if (!out) throw Engine::GeneralError(file.string() + ": cannot be written");
}

PebbleMesh ReadMeshFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Engine::FormatError(file.string() + ": cannot be read");
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Engine::MeshFile read = Engine::MeshFile::Decode(bytes, file.string());
  return {.Vertices = std::move(read.Vertices),
          .Normals = std::move(read.Normals),
          .UV = std::move(read.UV),
          .Triangles = std::move(read.Triangles)};
}

}  // namespace Tessary
