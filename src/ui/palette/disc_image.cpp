/*
 * Builds a disc as a triangle fan from the centre to an opaque inner ring, plus a thin band out to
 * a transparent outer ring; interpolating alpha across that band softens the edge.
 */
#include "ui/palette/disc_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/rect_transform.h"

namespace Tessary {

void DiscImage::PopulateMesh(Engine::UiMesh& mesh, const Engine::UiMeshContext& context) const {
  const Engine::RectTransform* transform = GetRectTransform();
  if (!transform) return;
  const Engine::Rect rect = transform->Rect();
  const float radius = std::min(rect.width, rect.height) * 0.5F;
  // Past this check width and height are both positive, so the division by `rect.Size()` below is
  // defined.
  if (radius <= 0) return;
  const float pixel = context.PixelsPerUnit > 0 ? 1 / context.PixelsPerUnit : 1;
  const Engine::Vector2 center = rect.Center();
  const Engine::Rect uv = Sprite().Uv();
  const auto vertex = [&](Engine::Vector2 at, uint8_t alpha) {
    const Engine::Vector2 local = (at - rect.Min()) / rect.Size();
    // The outer ring reaches half a pixel beyond the inscribed circle, so without the clamp it
    // could sample outside the sprite's area.
    const Engine::Vector2 texture{uv.x + std::clamp(local.x, 0.0F, 1.0F) * uv.width,
                                  uv.y + std::clamp(local.y, 0.0F, 1.0F) * uv.height};
    Engine::Color32 color = VertexColor();
    color.a = static_cast<uint8_t>(color.a * alpha / 255);
    return mesh.AddVertex({.Position = {at.x, at.y, 0}, .Uv = texture, .Color = color});
  };

  // About four drawable pixels of rim per segment keeps the outline round at any size.
  const float rimPixels = 2 * std::numbers::pi_v<float> * radius / pixel;
  // A radius of 50 units at 2 pixels per unit has a rim of about 628 pixels, giving 158 segments.
  const int segments = std::clamp(static_cast<int>(std::ceil(rimPixels / 4)), 24, 256);
  const float inner = std::max(radius - pixel * 0.5F, 0.0F), outer = radius + pixel * 0.5F;
  mesh.SetTexture({.Texture = Sprite().Texture});
  const uint32_t middle = vertex(center, 255);
  uint32_t first = 0, previousInner = 0, previousOuter = 0;
  // The extra last pass adds no vertices: it reuses the first inner and outer pair, which have
  // consecutive indices, to close the ring.
  for (int i = 0; i <= segments; ++i) {
    uint32_t in = first, out = first + 1;
    if (i < segments) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
      const Engine::Vector2 direction{std::cos(angle), std::sin(angle)};
      in = vertex(center + direction * inner, 255);
      out = vertex(center + direction * outer, 0);
      if (i == 0) first = in;
    }
    if (i > 0) {
      mesh.AddTriangle(middle, previousInner, in);
      mesh.AddTriangle(previousInner, previousOuter, out);
      mesh.AddTriangle(previousInner, out, in);
    }
    previousInner = in;
    previousOuter = out;
  }
}

}  // namespace Tessary
