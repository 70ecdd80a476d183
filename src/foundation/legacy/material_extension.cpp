/*
 * Reads and switches the blend mode of a material. A switch picks one row of settings for the
 * mode, and that row is then written twice: as shader properties, keywords and queue, and as the
 * engine's render state. Both must come from the same row, or shader and engine would disagree
 * about blending and depth.
 */
#include "foundation/legacy/material_extension.h"

#include "engine/render/material.h"

namespace MaterialExtension {

namespace {

// Blend factor numbers as the shader's "_SrcBlend" and "_DstBlend" read them.
constexpr int One = 1, Zero = 0, SourceAlpha = 5, OneMinusSourceAlpha = 10;

// Filled by position in SetBlendMode, so the field order matters: swapping two of the adjacent
// flags would still compile.
struct ModeSettings {
  const char* renderType;  // null leaves the tag as it is
  int sourceBlend, destinationBlend;
  bool depthWrite, alphaTest, alphaBlend, alphaPremultiply;
  int renderQueue;
  Engine::BlendMode blend;
};

}  // namespace

BlendMode GetBlendMode(const Engine::Material& material) {
  // A stored 2.9 reads as Fade, and a number outside the enumeration is passed on unchecked.
  return static_cast<BlendMode>(static_cast<int>(material.GetFloat("_Mode")));
}

void SetBlendMode(Engine::Material& material, BlendMode blendMode) {
  material.SetFloat("_Mode", static_cast<float>(blendMode));
  ModeSettings settings{};
  switch (blendMode) {
    case BlendMode::Opaque:
      settings = {nullptr, One, Zero, true, false, false, false, -1, Engine::BlendMode::None};
      break;
    case BlendMode::Cutout:
      settings = {"TransparentCutout", One, Zero, true, true, false, false, 2450, Engine::BlendMode::None};
      break;
    case BlendMode::Fade:
      // At alpha 0.25 the result is a quarter of the source plus three quarters of what lies
      // behind.
      settings = {"Transparent", SourceAlpha, OneMinusSourceAlpha,     false, false, true,
                  false,         3000,        Engine::BlendMode::Alpha};
      break;
    case BlendMode::Transparent:
      // The source factor is One because the colour is already multiplied by alpha; SourceAlpha
      // would apply it twice.
      settings = {
          "Transparent", One, OneMinusSourceAlpha, false, false, false, true, 3000, Engine::BlendMode::Premultiplied};
      break;
    default: return;
  }
  if (settings.renderType) material.SetOverrideTag("RenderType", settings.renderType);
  material.SetInt("_SrcBlend", settings.sourceBlend);
  material.SetInt("_DstBlend", settings.destinationBlend);
  material.SetInt("_ZWrite", settings.depthWrite ? 1 : 0);
  material.SetKeyword("_ALPHATEST_ON", settings.alphaTest);
  material.SetKeyword("_ALPHABLEND_ON", settings.alphaBlend);
  material.SetKeyword("_ALPHAPREMULTIPLY_ON", settings.alphaPremultiply);
  material.SetRenderQueue(settings.renderQueue);
  // The engine draws by its render state, so the state follows the factors above.
  Engine::RenderState state = material.State();
  // Only these two fields change; the rest of the state is carried over in the local copy.
  state.Blend = settings.blend;
  state.DepthWrite = settings.depthWrite;
  material.SetState(state);
}

}  // namespace MaterialExtension
