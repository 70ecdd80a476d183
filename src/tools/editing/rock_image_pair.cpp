/*
 * A chain of small steps, each usable alone: find the encoded bytes on an object, decode them into
 * a texture, then draw that texture through a shader into a second one. Failures surface as
 * exceptions from the first two steps, so `GenerateRockImagePair` works only with an image that
 * exists.
 */
#include "tools/editing/rock_image_pair.h"

#include "data/rocks/load_resource.h"
#include "engine/core/failure.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "foundation/logging/null_guards.h"
#include "painting/painter/mesh_painter.h"
#include "painting/painter/painter_gpu.h"

namespace Tessary {

const std::string& FindColorBytes::Perform(const Engine::Object& object) {
  using Kelvorin::Extended::Common::Extensions::ThrowIfNull;
  // The guard throws before the provider is dereferenced.
  return ThrowIfNull(object.GetComponent<IColorByteProvider>())->GetColorBytesContainer();
}

std::shared_ptr<Engine::Texture> GenerateRockImage::Perform(const Engine::Object& object) {
  auto image = LoadResource::RockColorTexture(FindColorBytes::Perform(object));
  // A null decode result becomes an exception naming the object, so callers need no null check.
  if (!image) throw Engine::FormatError("the colour bytes of " + object.Name() + " hold no picture");
  return image;
}

RockImagePair GenerateRockImagePair::Perform(const Engine::Object& object) {
  RockImagePair pair;
  // The source must come first, since the second image is drawn from it.
  pair.SourceImage = GenerateRockImage::Perform(object);
  pair.ImageNoBlack = GenerateImageWithoutBlack(*pair.SourceImage);
  return pair;
}

std::shared_ptr<Engine::RenderTexture> GenerateRockImagePair::GenerateImageWithoutBlack(const Engine::Texture& image) {
  Engine::Graphics& graphics = PainterGpu::Graphics();
  // Matching the source's size keeps the copy texel for texel; a 512 by 256 image gets a 512 by
  // 256 target.
  auto target = Engine::RenderTexture::Create(
      {.Width = image.Width(), .Height = image.Height(), .Format = Engine::RenderTextureFormat::RGBA8, .Depth = false});
  const Engine::Material removeBlack(graphics.Shaders().Find("Unlit/RemoveBlack"));
  // The shader writes into the target only, so the source image stays as decoded.
  graphics.Blit(&image, target.get(), removeBlack);
  return target;
}

}  // namespace Tessary
