#pragma once

namespace Engine {
class Material;
}

/// Switches a material of the standard lit shader between its ways of meeting what is drawn behind it.
namespace MaterialExtension {

enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

/// The float property "_Mode", truncated.
BlendMode GetBlendMode(const Engine::Material& material);
/// Sets "_Mode", the blend factors, depth writing, the alpha keywords, the render type and the queue of the mode,
/// and the material's render state to match. Any other mode number only sets "_Mode".
void SetBlendMode(Engine::Material& material, BlendMode blendMode);

}  // namespace MaterialExtension
