#pragma once

namespace Engine {
class Graphics;
class Material;
class RenderTexture;
class Shader;
class Texture;
}  // namespace Engine

namespace Tessary {

class GameSettings;

/// What the painter's drawing needs of the engine and the settings.
namespace PainterGpu {

/// The scene renderer's graphics. Throws InvalidOperationError when there is none.
Engine::Graphics& Graphics();
/// The published settings. Throws NullError when none are published.
const GameSettings& Settings();
/// The fast pass: every texel of `destination` takes the look of its area's targets, through `fast`, from the area
/// map `reference` of the same size. One full blit. Throws InvalidOperationError when any is missing: the painter
/// was not set up.
void FastPass(const Engine::Texture* reference, const Engine::Material* fast, Engine::RenderTexture* destination);

}  // namespace PainterGpu
}  // namespace Tessary
