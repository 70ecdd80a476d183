/*
 * Converts between pixels and texture coordinates by scaling with the texture's width and height.
 */
#include "painting/grid/texture_extensions.h"

#include "engine/render/texture.h"

namespace Tessary {

inline namespace TextureExtensions {

Engine::Vector2Int GetSize(const Engine::Texture& texture) { return texture.Size(); }

Engine::Vector2 GetUV(const Engine::Texture& texture, Engine::Vector2Int pixel) {
  // The casts avoid integer division. In a 100 by 100 texture, pixel (25, 25) gives (0.25, 0.75).
  return {static_cast<float>(pixel.x) / static_cast<float>(texture.Width()),
          1.0F - static_cast<float>(pixel.y) / static_cast<float>(texture.Height())};
}

Engine::Vector2Int GetPixel(const Engine::Texture& texture, Engine::Vector2 uv) {
  // A coordinate of exactly 1 gives the full width or height, one past the last pixel.
  return {Engine::TruncateToInt(uv.x * static_cast<float>(texture.Width())),
          Engine::TruncateToInt(uv.y * static_cast<float>(texture.Height()))};
}

}  // namespace TextureExtensions

}  // namespace Tessary
