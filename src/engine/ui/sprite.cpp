/*
 * Builds sprites that cover a whole texture and converts texel rectangles to texture coordinates.
 */
#include "engine/ui/sprite.h"

#include "engine/render/texture.h"

namespace Engine {

Sprite Sprite::Whole(std::shared_ptr<Engine::Texture> texture, Vector4 border, float pixelsPerUnit) {
  // Read before the move below empties `texture`.
  const Vector2 size = texture ? Vector2(texture->Size()) : Vector2(0);
  return {.Texture = std::move(texture),
          .TextureSize = size,
          .Rect = {0, 0, size.x, size.y},
          .Border = border,
          .PixelsPerUnit = pixelsPerUnit};
}

Rect Sprite::Uv() const {
  // Keeps the divisions below from dividing by zero, as for a sprite made from a null texture.
  if (Empty()) return {0, 0, 1, 1};
  return {Rect.x / TextureSize.x, Rect.y / TextureSize.y, Rect.width / TextureSize.x, Rect.height / TextureSize.y};
}

}  // namespace Engine
