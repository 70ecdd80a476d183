#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace Engine::Testing {

/// A unit quad in the xy plane centred on the origin, facing -z (towards a camera looking along +z), with uv 0..1
/// from its bottom-left corner. Corners: bottom-left, top-left, top-right, bottom-right; triangles (0, 1, 2) and
/// (0, 2, 3).
inline std::shared_ptr<Mesh> UnitQuad() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-0.5F, -0.5F, 0}, {-0.5F, 0.5F, 0}, {0.5F, 0.5F, 0}, {0.5F, -0.5F, 0}});
  mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  return mesh;
}

/// A sphere of radius 1 in rings and segments: 2 * segments * (rings - 1) triangles.
inline std::shared_ptr<Mesh> UnitSphere(int rings, int segments) {
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
    for (int segment = 0; segment <= segments; ++segment) {
      const float azimuth = 2 * kPi * static_cast<float>(segment) / static_cast<float>(segments);
      vertices.emplace_back(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
      uv.emplace_back(static_cast<float>(segment) / static_cast<float>(segments),
                      1 - static_cast<float>(ring) / static_cast<float>(rings));
    }
  }
  std::vector<uint32_t> triangles;
  const auto at = [&](int ring, int segment) { return static_cast<uint32_t>(ring * (segments + 1) + segment); };
  for (int ring = 0; ring < rings; ++ring) {
    for (int segment = 0; segment < segments; ++segment) {
      if (ring > 0)
        triangles.insert(triangles.end(), {at(ring, segment), at(ring + 1, segment), at(ring, segment + 1)});
      if (ring < rings - 1)
        triangles.insert(triangles.end(), {at(ring, segment + 1), at(ring + 1, segment), at(ring + 1, segment + 1)});
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetUV(std::move(uv));
  mesh->SetIndexFormat(IndexFormat::UInt32);
  mesh->SetTriangles(std::move(triangles));
  return mesh;
}

}  // namespace Engine::Testing
