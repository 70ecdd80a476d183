#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "painting/painter/mesh_painter.h"

namespace Engine {
struct BytesAsset;
class Material;
class MeshRenderer;
class RenderTexture;
class Texture;
}  // namespace Engine

namespace Tessary {

/// Draws a rock's reference image, without its black, on a rock material with an overlay, to try the material
/// apart from the painter.
class SetRockTextures : public Engine::ComponentOf<SetRockTextures>, public IColorByteProvider {
 public:
  static void Describe(Engine::Fields<SetRockTextures>& fields);
  static constexpr const char* ReliefProperty = "Vector1_d54945fa39284ab59ab6036b18082825";

  std::shared_ptr<Engine::Texture> OverlayImage;
  /// The colour-index image, as encoded picture bytes.
  std::shared_ptr<Engine::BytesAsset> ColorBytes;
  Engine::Handle<Engine::MeshRenderer> Renderer;
  std::shared_ptr<Engine::Material> RockMaterial;
  /// The decoded reference image.
  std::shared_ptr<Engine::Texture> ColorImage;
  /// The reference image with the texels of no area made transparent.
  std::shared_ptr<Engine::RenderTexture> RockImage;

  const std::string& GetColorBytesContainer() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Tessary
