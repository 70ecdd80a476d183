/*
 * Generates the meshes of two fillable progress shapes, a ring and a capsule. Each `PopulateMesh`
 * clamps the fill amount to 0..1, returns without vertices when there is nothing to draw, and
 * works out its geometry from the transform's rectangle. Both soften their curved edges with a rim
 * one drawable pixel wide that fades from solid to transparent. They share the helpers for pixel
 * size, segment count and vertex creation.
 */
#include "ui/create/indexed_progress_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace Tessary {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// One drawable pixel in local units.
float PixelOf(const Engine::UiMeshContext& context) {
  // Two pixels per unit give 0.5; a zero or negative density falls back to 1 and avoids the
  // division.
  return context.PixelsPerUnit > 0 ? 1 / context.PixelsPerUnit : 1;
}

/// About four drawable pixels of rim per segment keeps a curve round at any size.
int SegmentsFor(float length, float pixel, int least) {
  // A length of 200 with a pixel of 0.5 is 400 pixels, so 100 segments. A length of 10 with a
  // pixel of 1 gives 3, raised to `least`; 256 caps the vertex count of very large shapes.
  return std::clamp(static_cast<int>(std::ceil(length / pixel / 4)), least, 256);
}

struct Painter {
  Engine::UiMesh& mesh;
  Engine::Color32 color;
  Engine::Vector2 uv;

  uint32_t Vertex(Engine::Vector2 at, uint8_t alpha) const {
    Engine::Color32 shade = color;
    // Scales the colour's own alpha, so a translucent tint stays translucent: 128 with 255 stays
    // 128, and with 0 becomes 0. The product is computed as an int and does not overflow a byte.
    shade.a = static_cast<uint8_t>(shade.a * alpha / 255);
    return mesh.AddVertex({.Position = {at.x, at.y, 0}, .Uv = uv, .Color = shade});
  }
};

}  // namespace

void IndexedProgressRing::Describe(Engine::Fields<IndexedProgressRing>& fields) {
  fields.Field("thickness", &IndexedProgressRing::Thickness);
}

void IndexedProgressRing::PopulateMesh(Engine::UiMesh& mesh, const Engine::UiMeshContext& context) const {
  const Engine::RectTransform* transform = GetRectTransform();
  const float amount = std::clamp(FillAmount(), 0.0F, 1.0F);
  if (!transform || amount <= 0) return;
  const Engine::Rect rect = transform->Rect();
  const float outer = std::min(rect.width, rect.height) * 0.5F;
  // A thickness beyond the radius yields a filled disc; zero or a negative one fails the test
  // below and draws nothing.
  const float inner = std::max(outer - Thickness, 0.0F);
  if (outer <= 0 || outer <= inner) return;
  const float pixel = PixelOf(context);
  const Engine::Vector2 center = rect.Center();
  mesh.SetTexture({.Texture = Sprite().Texture});
  // Every vertex takes the same point of the sprite, its centre, so the shape has one flat colour
  // rather than a stretched picture.
  const Painter paint{mesh, VertexColor(), Sprite().Uv().Center()};

  const float sweep = 2 * Pi * amount;
  const int segments = SegmentsFor(sweep * outer, pixel, 8);
  // Four rings of vertices: faded inside the inner rim, solid at both rims, faded outside the outer rim.
  const float radii[4] = {std::max(inner - pixel * 0.5F, 0.0F), inner + pixel * 0.5F, outer - pixel * 0.5F,
                          outer + pixel * 0.5F};
  // Paired with `radii` by index. For an outer radius of 50, thickness 10 and pixel 1 the radii
  // are 39.5, 40.5, 49.5 and 50.5, so each fade straddles its true edge.
  const uint8_t alphas[4] = {0, 255, 255, 0};
  uint32_t previous[4] = {};
  // One more spoke than segments. A full ring ends with a second spoke at the starting angle
  // instead of reusing the first.
  for (int i = 0; i <= segments; ++i) {
    // From the top, clockwise.
    const float angle = Pi / 2 - sweep * static_cast<float>(i) / static_cast<float>(segments);
    // The first direction is (0, 1); at a fill of 0.25 the last is (1, 0).
    const Engine::Vector2 direction{std::cos(angle), std::sin(angle)};
    uint32_t current[4];
    for (int ring = 0; ring < 4; ++ring) current[ring] = paint.Vertex(center + direction * radii[ring], alphas[ring]);
    if (i > 0)
      for (int band = 0; band < 3; ++band) {
        // Three bands between neighbouring spokes, inner fade, solid body and outer fade, each
        // split into two triangles.
        mesh.AddTriangle(previous[band], previous[band + 1], current[band + 1]);
        mesh.AddTriangle(previous[band], current[band + 1], current[band]);
      }
    std::copy(std::begin(current), std::end(current), std::begin(previous));
  }
}

void IndexedProgressCapsule::PopulateMesh(Engine::UiMesh& mesh, const Engine::UiMeshContext& context) const {
  const Engine::RectTransform* transform = GetRectTransform();
  const float amount = std::clamp(FillAmount(), 0.0F, 1.0F);
  if (!transform || amount <= 0) return;
  const Engine::Rect rect = transform->Rect();
  const float length = rect.width * amount;
  // A fill shorter than the height becomes a circle. In a 100 by 20 rectangle, 0.1 gives length 10
  // and radius 5 with both cap centres at 5 from the left edge; 0.5 gives length 50 and radius 10
  // with centres at 10 and 40.
  const float radius = std::min(rect.height, length) * 0.5F;
  if (radius <= 0) return;
  const float pixel = PixelOf(context);
  const float middle = rect.y + rect.height * 0.5F;
  const Engine::Vector2 left{rect.x + radius, middle}, right{rect.x + length - radius, middle};
  mesh.SetTexture({.Texture = Sprite().Texture});
  const Painter paint{mesh, VertexColor(), Sprite().Uv().Center()};

  // The outline: the right cap from the bottom up, then the left cap from the top down; each point with its
  // outward direction, for the faded rim.
  const int segments = SegmentsFor(Pi * radius, pixel, 8);
  std::vector<std::pair<Engine::Vector2, Engine::Vector2>> outline;
  for (int cap = 0; cap < 2; ++cap) {
    const Engine::Vector2 end = cap == 0 ? right : left;
    for (int i = 0; i <= segments; ++i) {
      // The right cap runs from -90 to 90 degrees, the left one from 90 to 270, so the points form
      // one continuous loop.
      const float angle = -Pi / 2 + Pi * static_cast<float>(cap) + Pi * static_cast<float>(i) / segments;
      const Engine::Vector2 direction{std::cos(angle), std::sin(angle)};
      outline.emplace_back(end + direction * radius, direction);
    }
  }
  // The outline is convex, so a fan of triangles from its middle fills it without gaps.
  const uint32_t hub = paint.Vertex((left + right) * 0.5F, 255);
  const std::size_t count = outline.size();
  std::vector<uint32_t> inside(count), outside(count);
  for (std::size_t i = 0; i < count; ++i) {
    const auto [at, direction] = outline[i];
    inside[i] = paint.Vertex(at - direction * (pixel * 0.5F), 255);
    outside[i] = paint.Vertex(at + direction * (pixel * 0.5F), 0);
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Wrapping round joins the last point of the left cap to the first of the right, which closes
    // the bottom edge.
    const std::size_t next = (i + 1) % count;
    mesh.AddTriangle(hub, inside[i], inside[next]);
    mesh.AddTriangle(inside[i], outside[i], outside[next]);
    mesh.AddTriangle(inside[i], outside[next], inside[next]);
  }
}

}  // namespace Tessary
