#pragma once

#include "engine/core/math.h"

namespace Engine {
class Texture;
}

namespace Tessary {

inline namespace TextureExtensions {

/// (width, height).
Engine::Vector2Int GetSize(const Engine::Texture& texture);
/// (x / width, 1 - y / height): here y counts from the top edge.
Engine::Vector2 GetUV(const Engine::Texture& texture, Engine::Vector2Int pixel);
/// (u * width, v * height), each truncated towards zero; y counts from the bottom edge, so this is not the
/// inverse of `GetUV`.
Engine::Vector2Int GetPixel(const Engine::Texture& texture, Engine::Vector2 uv);

}  // namespace TextureExtensions

}  // namespace Tessary
