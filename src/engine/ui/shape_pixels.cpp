#include "engine/ui/shape_pixels.h"

#include <algorithm>
#include <cmath>

namespace Engine::ShapePixels {
namespace {

/// Signed distance from `point` to a rounded rectangle centred at the origin: negative inside.
float RoundedDistance(Vector2 point, Vector2 halfSize, float radius) {
  radius = std::min(radius, std::min(halfSize.x, halfSize.y));
  const Vector2 q = glm::abs(point) - (halfSize - Vector2(radius));
  return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.0F) - radius;
}

uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); }

/// Fills an image of `size` texels with white and `alpha(distance)` for the shape inset `inset` texels.
template <class Alpha>
ShapeImage Paint(int size, float inset, float radius, float border, Alpha alpha) {
  ShapeImage image{.Width = size, .Height = size, .Border = Vector4(border)};
  image.Pixels.resize(static_cast<size_t>(size) * size);
  const Vector2 center(size * 0.5F);
  const Vector2 halfSize = center - Vector2(inset);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float distance = RoundedDistance(Vector2(x + 0.5F, y + 0.5F) - center, halfSize, radius);
      image.Pixels[static_cast<size_t>(y) * size + x] = {255, 255, 255, Byte(alpha(distance))};
    }
  return image;
}

}  // namespace

ShapeImage RoundedRect(float radius, float outline) {
  radius = std::max(radius, 0.0F);
  outline = std::max(outline, 0.0F);
  const int border = static_cast<int>(std::ceil(std::max(radius, outline)));
  return Paint(2 * border + 2, 0, radius, static_cast<float>(border), [outline](float distance) {
    // Coverage of a texel by the edge, from the distance at its centre.
    const float inside = Clamp01(0.5F - distance);
    return outline > 0 ? inside - Clamp01(0.5F - (distance + outline)) : inside;
  });
}

int ShadowOutset(float blur) { return static_cast<int>(std::ceil(std::max(blur, 0.0F))); }

ShapeImage Shadow(float radius, float blur) {
  radius = std::max(radius, 0.0F);
  const int outset = ShadowOutset(blur);
  // The stretchable middle lies as far inside the shape as the blur reaches, so it is fully dark.
  const int border = outset + static_cast<int>(std::ceil(radius)) + outset;
  const float sigma = std::max(blur, 0.5F) / 2.5F;
  return Paint(2 * border + 2, static_cast<float>(outset), radius, static_cast<float>(border),
               [sigma](float distance) { return 0.5F * std::erfc(distance / (sigma * std::sqrt(2.0F))); });
}

}  // namespace Engine::ShapePixels
