/*
 * Builds a flat, soft-edged disc behind a pebble from its vertices alone. Two passes over them
 * find the bounding box with the rearmost z, then the farthest reach per spoke; the disc is then
 * laid out as a centre, an inner ring at full strength and an outer ring at none.
 */
#include "tools/bake/pebble_shadow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tessary {

PebbleMesh BuildPebbleShadow(const PebbleMesh& pebble, const ShadowShape& shape) {
  // The outline as seen along z: on each spoke about the centre, the farthest vertex of the pebble.
  Engine::Vector2 low(INFINITY), high(-INFINITY);
  float back = INFINITY;
  for (const Engine::Vector3& vertex : pebble.Vertices) {
    low = glm::min(low, Engine::Vector2(vertex));
    high = glm::max(high, Engine::Vector2(vertex));
    back = std::min(back, vertex.z);
  }
  // The middle of the bounding box, not the mean of the vertices, so dense rings do not pull it.
  const Engine::Vector2 centre = (low + high) * 0.5F;
  std::vector<float> reach(shape.Spokes, 0.0F);
  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(shape.Spokes);
  for (const Engine::Vector3& vertex : pebble.Vertices) {
    const Engine::Vector2 away = Engine::Vector2(vertex) - centre;
    // Adding pi moves the angle into 0 to 2 pi, so the index is never negative; the remainder
    // folds a full turn back to spoke 0. With 96 spokes, +x lands on spoke 48. The layout below
    // subtracts pi again to match.
    const float angle = std::atan2(away.y, away.x) + std::numbers::pi_v<float>;
    const int spoke = static_cast<int>(std::lround(angle / step)) % shape.Spokes;
    reach[spoke] = std::max(reach[spoke], glm::length(away));
  }
  // A spoke that no vertex fell on takes its neighbours' reach.
  for (int i = 0; i < shape.Spokes; ++i)
    if (reach[i] == 0) reach[i] = std::max(reach[(i + shape.Spokes - 1) % shape.Spokes], reach[(i + 1) % shape.Spokes]);

  PebbleMesh shadow;
  const float z = back - shape.Gap;
  const auto add = [&](Engine::Vector2 at, float strength) {
    shadow.Vertices.emplace_back(at + centre + shape.Offset, z);
    shadow.Normals.emplace_back(0, 0, 1);
    shadow.UV.emplace_back(strength, 0);
  };
  add({0, 0}, 1);
  for (int i = 0; i < shape.Spokes; ++i) {
    const float angle = static_cast<float>(i) * step - std::numbers::pi_v<float>;
    const Engine::Vector2 direction(std::cos(angle), std::sin(angle));
    // A reach of 1 with a Softness of 0.5 fades from 0.75 to 1.25; the floor of 0 keeps a short
    // spoke from crossing the centre.
    const float inner = std::max(reach[i] - shape.Softness * 0.5F, 0.0F);
    add(direction * inner, 1);
    add(direction * (reach[i] + shape.Softness * 0.5F), 0);
  }
  for (int i = 0; i < shape.Spokes; ++i) {
    // Vertex 0 is the centre; spoke i owns 1 + 2i (inner) and 2 + 2i (outer), so the order of the
    // `add` calls above must hold.
    const auto inner = [](int spoke) { return static_cast<uint32_t>(1 + 2 * spoke); };
    const uint32_t a = inner(i), b = inner((i + 1) % shape.Spokes);
    shadow.Triangles.insert(shadow.Triangles.end(), {0, a, b, a, a + 1, b + 1, a, b + 1, b});
  }
  shadow.FrontTriangleCount = static_cast<int>(shadow.Triangles.size() / 3);
  return shadow;
}

}  // namespace Tessary
