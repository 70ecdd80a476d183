/*
 * Resizes, rotates and crops textures. The two scaling calls share one path: set the source's
 * filter, draw it as a quad into a temporary render target, and read the pixels back to the CPU.
 * One of them then rebuilds the source object around those pixels, the other fills a new texture.
 * Rotation and cropping copy texel by texel on the CPU instead, and cropping ends by handing its
 * cut-out to the in-place scaling.
 */
#include "foundation/capture/texture_scaler.h"

#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target_scope.h"

namespace {

/// Draws `texture` over (-e, -d) to (width + e, height + d) of a fresh target and reads the target back.
std::vector<Engine::Color32> DrawCovering(Engine::Texture& texture, int width, int height, bool flipX, bool flipY) {
  Engine::Graphics& graphics = Engine::SceneRenderer::Current().Graphics();
  const Engine::Vector2 overflow = TextureScaler::Overflow(texture.Width(), texture.Height(), width, height);
  const float e = overflow.x, d = overflow.y;

  Engine::Mesh quad;
  // The quad lies in target pixels, so whatever falls below 0 or beyond width and height is
  // clipped by the target; that clipping does the cropping.
  quad.SetVertices({{-e, -d, 0}, {-e, height + d, 0}, {width + e, height + d, 0}, {width + e, -d, 0}});
  // A flip swaps the texture coordinates of the two opposite edges and leaves the vertices alone,
  // so the covered area stays the same.
  const float u0 = flipX ? 1.0F : 0.0F, u1 = 1 - u0, v0 = flipY ? 1.0F : 0.0F, v1 = 1 - v0;
  quad.SetUV({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
  quad.SetTriangles({0, 1, 2, 0, 2, 3});

  // An aliasing pointer with no owner: it gives the material the shared_ptr it takes without ever
  // deleting the caller's texture. The texture must therefore outlive the material.
  auto shared = std::shared_ptr<Engine::Texture>(std::shared_ptr<Engine::Texture>(), &texture);
  Engine::Material material(graphics.UnlitTextureShader());
  material.SetTexture("u_MainTex", shared);
  material.SetColor("u_Color", Engine::Color::White());
  // Without blending, the source's alpha reaches the target unchanged instead of being mixed with
  // the cleared background.
  material.SetState(
      {.Blend = Engine::BlendMode::None, .DepthTest = false, .DepthWrite = false, .Cull = Engine::CullMode::Off});

  // Pixels to clip space, origin bottom-left.
  Engine::Matrix4 projection(1);
  // The scale here and the -1 offsets below map 0..width to -1..1: at width 100, x = 0 gives -1,
  // 50 gives 0 and 100 gives 1.
  projection[0][0] = 2.0F / static_cast<float>(width);
  projection[1][1] = 2.0F / static_cast<float>(height);
  projection[3][0] = -1;
  projection[3][1] = -1;

  const auto target = graphics.GetTemporary({.Width = width, .Height = height, .Depth = true});
  std::vector<Engine::Color32> pixels;
  {
    // The read must happen while this scope binds the target, and the inner block ends the scope
    // before the target is released below.
    Engine::RenderTargetScope scope(graphics, target);
    graphics.Clear(Engine::Color::Clear());
    graphics.DrawMesh(quad, material, Engine::Matrix4(1), Engine::Matrix4(1), projection);
    pixels = graphics.ReadPixels(*target, {0, 0, width, height});
  }
  graphics.ReleaseTemporary(target);
  return pixels;
}

}  // namespace

// At most one component is nonzero: a relatively wider source spills over left and right, a taller
// one over top and bottom, and equal aspects give zero for both. A 200x100 source on a 100x100
// target gives (2 - 1) * 0.5 * 100 = 50 on each side.
Engine::Vector2 TextureScaler::Overflow(int sourceWidth, int sourceHeight, int width, int height) {
  const float source = static_cast<float>(sourceWidth) / static_cast<float>(sourceHeight);
  const float target = static_cast<float>(width) / static_cast<float>(height);
  if (source > target) return {(source - target) * 0.5F * static_cast<float>(width), 0};
  return {0, (1 / source - 1 / target) * 0.5F * static_cast<float>(height)};
}

void TextureScaler::scale(Engine::Texture& texture, int width, int height, bool flipX, bool flipY,
                          Engine::FilterMode mode) {
  // Set before drawing, because the draw samples the source with this filter.
  texture.SetFilter(mode);
  const std::vector<Engine::Color32> pixels = DrawCovering(texture, width, height, flipX, flipY);
  // Format, wrap and mipmap choice are taken from the old texture before the assignment below
  // replaces it.
  const Engine::TextureSettings settings{
      .Format = texture.Format(), .Filter = mode, .Wrap = texture.Wrap(), .Mipmaps = texture.HasMipmaps()};
  texture = Engine::Texture(width, height, settings);
  texture.SetPixels(pixels);
  texture.Apply();
}

std::shared_ptr<Engine::Texture> TextureScaler::scaled(Engine::Texture& texture, int width, int height,
                                                       Engine::FilterMode mode) {
  // The source keeps this filter after the call, which is why it is not taken as const.
  texture.SetFilter(mode);
  auto result = Engine::Texture::Create(width, height, {.Filter = mode, .Mipmaps = true});
  result->SetPixels(DrawCovering(texture, width, height, false, false));
  return result;
}

std::shared_ptr<Engine::Texture> TextureScaler::rotateCW(const Engine::Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  auto rotated = Engine::Texture::Create(height, width, {.Format = texture.Format(), .Filter = texture.Filter()});
  // The loops run over the result, whose width is the source's height. For a 3x2 source the result
  // is 2x3; its (0, 0) reads the source's (0, 1) and its (1, 2) reads (2, 0).
  for (int y = 0; y < width; ++y)
    for (int x = 0; x < height; ++x) rotated->SetPixel(x, y, texture.GetPixel(y, height - 1 - x));
  rotated->Apply();
  return rotated;
}

std::shared_ptr<Engine::Texture> TextureScaler::CropAndScale(const Engine::Texture& texture, int width, int height) {
  const float target = static_cast<float>(width) / static_cast<float>(height);
  const float source = static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
  int cropWidth = texture.Width(), cropHeight = texture.Height();
  if (source > target) {
    // For 200x100 cut to a square target this keeps 100 columns, with left = 50. The floor of 1
    // prevents an empty crop when the target is extremely narrow.
    cropWidth = std::max(1, Engine::RoundToInt(static_cast<float>(texture.Height()) * target));
  } else {
    cropHeight = std::max(1, Engine::RoundToInt(static_cast<float>(texture.Width()) / target));
  }
  // Integer division: an odd leftover puts the extra column or row on the far side, so 5 cut to 2
  // skips 1 before and 2 after.
  const int left = (texture.Width() - cropWidth) / 2, bottom = (texture.Height() - cropHeight) / 2;
  auto crop = Engine::Texture::Create(cropWidth, cropHeight);
  for (int y = 0; y < cropHeight; ++y)
    for (int x = 0; x < cropWidth; ++x) crop->SetPixel(x, y, texture.GetPixel(left + x, bottom + y));
  crop->Apply();
  // Replaces the contents of the crop object itself, so the pointer returned below holds the
  // scaled picture.
  scale(*crop, width, height, false, false, Engine::FilterMode::Trilinear);
  return crop;
}
