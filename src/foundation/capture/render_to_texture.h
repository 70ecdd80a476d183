#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class Texture;
struct Sprite;
}  // namespace Engine

// Camera captures and texture copies of the older code, on the current scene renderer's graphics. Each leaves the
// camera and the active render target as it found them, and gives back every temporary target before it returns.
namespace GameUtils {

/// Renders `camera` once into a `width` x `height` texture: `target` when given (it must have that size, else
/// InvalidOperationError "resTx dimensions differ from specified width / height" before anything renders), else a
/// new RGBA8 one without mipmaps, opaque unless `transparent`. With `layerNames` the camera draws only those layers.
/// Cost: one render and one synchronous read-back.
std::shared_ptr<Engine::Texture> RenderToTexture(Engine::Camera& camera, int width, int height,
                                                 const std::vector<std::string>* layerNames,
                                                 std::shared_ptr<Engine::Texture> target, bool transparent);

/// Bit (layer index mod 32) for each name; an unknown name has the index -1 and so sets bit 31.
std::uint32_t GetCullingMask(const std::vector<std::string>& layerNames);

/// A sprite cut from a larger texture gets a new texture holding its rectangle's texels; any other sprite gives its
/// own texture. When the copy fails, the analytics event "Error" {"type": "textureFromSprite", "message"} is sent
/// and the sprite's texture is given instead.
std::shared_ptr<Engine::Texture> textureFromSprite(const Engine::Sprite& sprite);

/// A point-filtered copy at a new size, with a CPU copy of its texels.
std::shared_ptr<Engine::Texture> ResizeTexture(const std::shared_ptr<Engine::Texture>& texture, int width, int height);
/// A copy with the same size whose texels can be read on the CPU.
std::shared_ptr<Engine::Texture> TextureToReadable(const std::shared_ptr<Engine::Texture>& texture);
/// The camera (the main one when none is given) drawn over opaque black into a screen-sized, opaque texture.
std::shared_ptr<Engine::Texture> CaptureFrame(Engine::Camera* camera = nullptr);

}  // namespace GameUtils
