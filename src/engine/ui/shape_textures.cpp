/*
 * Turns canvas units into quarter-texel keys, and paints and uploads a texture only when its key
 * is new. Both kinds of sprite go through `Make`, which keeps one sprite per key and hands out
 * copies.
 */
#include "engine/ui/shape_textures.h"

#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/shape_pixels.h"

namespace Engine {
namespace {

enum Kind { kRounded, kShadow };

// Nearly equal sizes share one texture: 10.1 texels becomes 40 quarters, painted as 10.0.
int Quarters(float texels) { return static_cast<int>(std::lround(std::max(texels, 0.0F) * 4)); }

}  // namespace

Sprite ShapeTextures::RoundedRect(float radius, float pixelsPerUnit, float outline) {
  return Make({kRounded, Quarters(radius * pixelsPerUnit), Quarters(outline * pixelsPerUnit)}, pixelsPerUnit);
}

Sprite ShapeTextures::Shadow(float radius, float blur, float pixelsPerUnit) {
  return Make({kShadow, Quarters(radius * pixelsPerUnit), Quarters(blur * pixelsPerUnit)}, pixelsPerUnit);
}

float ShapeTextures::ShadowOutset(float blur, float pixelsPerUnit) {
  // Rounds as the key does, so the outset matches the painted one: blur 5 at scale 1.5 is 7.5
  // texels, raised to 8, or 5.33 units.
  return static_cast<float>(ShapePixels::ShadowOutset(Quarters(blur * pixelsPerUnit) / 4.0F)) / pixelsPerUnit;
}

Sprite ShapeTextures::Make(const Key& key, float pixelsPerUnit) {
  auto found = textures_.find(key);
  if (found == textures_.end()) {
    const auto [kind, first, second] = key;
    const ShapeImage image = kind == kRounded ? ShapePixels::RoundedRect(first / 4.0F, second / 4.0F)
                                              : ShapePixels::Shadow(first / 4.0F, second / 4.0F);
    auto texture = Texture::Create(image.Width, image.Height, {.Filter = FilterMode::Bilinear});
    texture->SetPixels(image.Pixels);
    texture->Apply();
    texture->ReleasePixels();
    found = textures_.emplace(key, Sprite::Whole(std::move(texture), image.Border)).first;
  }
  // The scale is not in the key: radius 8 at scale 2 and radius 16 at scale 1 share a texture. It
  // is therefore set on a copy.
  Sprite sprite = found->second;
  sprite.PixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace Engine
