/*
 * Puts a rock's reference image and an overlay on the material of the renderer below this object,
 * then runs the stone bake with that material. All of it happens once in Awake; OnDestroy releases
 * the render texture made there.
 */
#include "tools/test_scenes/set_rock_textures.h"

#include <utility>

#include "engine/app/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/bytes_asset.h"
#include "engine/core/failure.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/object.h"
#include "painting/painter/rock_stone_bake.h"
#include "tools/editing/rock_image_pair.h"

namespace Tessary {

void SetRockTextures::Describe(Engine::Fields<SetRockTextures>& fields) {
  fields.Field("OverlayImage", &SetRockTextures::OverlayImage).Field("ColorBytes", &SetRockTextures::ColorBytes);
}

const std::string& SetRockTextures::GetColorBytesContainer() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string empty;
  return ColorBytes ? ColorBytes->Bytes : empty;
}

void SetRockTextures::Awake() {
  Renderer = GetObject().GetComponentInChildren<Engine::MeshRenderer>(true);
  if (!Renderer) throw Engine::NullError("no mesh renderer below " + GetObject().Name());
  RockMaterial = Renderer->Material();
  RockImagePair pair = GenerateRockImagePair::GetRockImagePair(GetObject());
  ColorImage = std::move(pair.SourceImage);
  RockImage = std::move(pair.ImageNoBlack);
  RockMaterial->SetTexture("_MainTex", RockImage->ColorTexture());
  RockMaterial->SetTexture("_Overlay", OverlayImage);
  // Both textures and this value are set before the bake, which is handed the material.
  RockMaterial->SetFloat(ReliefProperty, 0);
  const auto* filter = Renderer->GetComponent<Engine::MeshFilter>();
  Engine::Application* application = Engine::Application::Current();
  // Without a mesh or a running application the bake is skipped, and the material keeps its
  // textures.
  if (filter && filter->SharedMesh() && application)
    RockStoneBake::Perform(application->GetGraphics(), *filter->SharedMesh(), *RockMaterial);
}

void SetRockTextures::OnDestroy() {
  // The image is unset if Awake threw before creating it.
  if (RockImage) RockImage->Release();
}

}  // namespace Tessary
