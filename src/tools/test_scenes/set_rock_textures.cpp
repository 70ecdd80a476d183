#include "tools/test_scenes/set_rock_textures.h"

#include <vector>

#include "data/rocks/load_resource.h"
#include "engine/assets/assets.h"
#include "engine/assets/bytes_asset.h"
#include "engine/core/failure.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "painting/painter/painter_gpu.h"

namespace Tessary {
namespace {

/// A render texture of the image in which every black texel (no area) is transparent.
std::shared_ptr<Engine::RenderTexture> WithoutBlack(Engine::Texture& image) {
  std::vector<Engine::Color32> pixels = image.GetPixels();
  for (Engine::Color32& pixel : pixels)
    if (pixel.r == 0 && pixel.g == 0 && pixel.b == 0) pixel.a = 0;
  Engine::Texture copy(image.Width(), image.Height(), {});
  copy.SetPixels(pixels);
  copy.Apply();
  auto target = Engine::RenderTexture::Create({.Width = image.Width(), .Height = image.Height()});
  PainterGpu::Graphics().Blit(&copy, target.get());
  return target;
}

}  // namespace

void SetRockTextures::Describe(Engine::Fields<SetRockTextures>& fields) {
  fields.Field("OverlayImage", &SetRockTextures::OverlayImage).Field("ColorBytes", &SetRockTextures::ColorBytes);
}

const std::string& SetRockTextures::GetColorBytesContainer() const {
  static const std::string empty;
  return ColorBytes ? ColorBytes->Bytes : empty;
}

void SetRockTextures::Awake() {
  Renderer = GetObject().GetComponentInChildren<Engine::MeshRenderer>(true);
  if (!Renderer) throw Engine::NullError("no mesh renderer below " + GetObject().Name());
  RockMaterial = Renderer->Material();
  ColorImage = LoadResource::RockColorTexture(GetColorBytesContainer());
  if (!ColorImage) throw Engine::FormatError("the colour bytes of " + GetObject().Name() + " hold no picture");
  RockImage = WithoutBlack(*ColorImage);
  RockMaterial->SetTexture("_MainTex", RockImage->ColorTexture());
  RockMaterial->SetTexture("_Overlay", OverlayImage);
  RockMaterial->SetFloat(ReliefProperty, 0);
}

void SetRockTextures::OnDestroy() {
  if (RockImage) RockImage->Release();
}

}  // namespace Tessary
