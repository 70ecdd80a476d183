#pragma once

#include <memory>

#include "engine/render/texture.h"

/// GPU resizing of textures. Each call leaves the active render target as it found it.
struct TextureScaler {
  /// Resizes `texture` in place (same object, same format) to `width` x `height`: the source is drawn covering the
  /// target with its aspect kept, the overflow cut equally from both sides, mirrored as asked, and read back with
  /// its mipmaps rebuilt. The filter becomes `mode`.
  static void scale(Engine::Texture& texture, int width, int height, bool flipX = false, bool flipY = false,
                    Engine::FilterMode mode = Engine::FilterMode::Trilinear);
  /// The same drawing into a new RGBA8 texture with mipmaps, texels on the CPU and not yet applied.
  static std::shared_ptr<Engine::Texture> scaled(Engine::Texture& texture, int width, int height,
                                                 Engine::FilterMode mode = Engine::FilterMode::Trilinear);
  /// A new texture of swapped size in which (x, y) holds the source's (y, H - 1 - x); needs the source's CPU copy.
  static std::shared_ptr<Engine::Texture> rotateCW(const Engine::Texture& texture);
  /// The centre cropped to the target's aspect (the other side rounded, halves to even, at least 1), then scaled.
  /// Needs the source's CPU copy.
  static std::shared_ptr<Engine::Texture> CropAndScale(const Engine::Texture& texture, int width, int height);

  /// How far the drawn rectangle overflows the target on each side, horizontally and vertically, for a source of
  /// `sourceWidth` x `sourceHeight`.
  static Engine::Vector2 Overflow(int sourceWidth, int sourceHeight, int width, int height);
};
