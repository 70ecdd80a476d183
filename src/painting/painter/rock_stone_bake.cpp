#include "painting/painter/rock_stone_bake.h"

#include <algorithm>
#include <limits>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_target_scope.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"

namespace Tessary {
namespace {

/// Texels of stone the first pass lays beyond the front's edge, as a share of the rectangle's half side.
constexpr float kMargin = 4.0F / (RockStoneBake::Size / 2.0F);

/// The margin needs only the front's outer band: below this share of the front's height, where the dome falls to its
/// edge. Drawing only there keeps the first pass to a sliver of the front.
constexpr float kRimShare = 0.25F;

/// Relief 0 and middling clouds, where no front lies.
constexpr Engine::Color kClear{0.5F, 0.5F, 0.5F, 0.5F};

}  // namespace

std::shared_ptr<Engine::Texture> RockStoneBake::Perform(Engine::Graphics& graphics, Engine::Mesh& mesh,
                                                        Engine::Material& surface) {
  Engine::Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  float top = 0;
  for (const Engine::Vector3& position : mesh.Vertices()) {
    low = glm::min(low, Engine::Vector2(position));
    high = glm::max(high, Engine::Vector2(position));
    top = std::max(top, position.z);
  }
  if (!(low.x < high.x && low.y < high.y)) return nullptr;
  // With a margin round the front, so that its edge samples stone on both sides.
  const Engine::Vector2 half = (high - low) * 0.5F * (1 + kMargin);
  const Engine::Vector2 middle = (low + high) * 0.5F;
  const Engine::Vector4 rect(middle - half, half * 2.0F);

  Engine::Material bake(graphics.Shaders().Find("Plonket/RockStoneBake"));
  bake.SetState(
      {.Blend = Engine::BlendMode::None, .DepthTest = false, .DepthWrite = false, .Cull = Engine::CullMode::Off});
  bake.SetFloat("_GrainScale", surface.GetFloat("_GrainScale"));
  bake.SetVector("_StoneRect", rect);
  bake.SetFloat("_ReliefRange", ReliefRange);

  auto target = Engine::RenderTexture::Create({.Width = Size,
                                               .Height = Size,
                                               .Format = Engine::RenderTextureFormat::RGBA8,
                                               .Filter = Engine::FilterMode::Bilinear});
  {
    const Engine::RenderTargetScope scope(graphics, target);
    graphics.Clear(kClear);
    const Engine::Matrix4 identity(1);
    // First the front's outer band a little larger, for the margin; then the whole front in its place over it.
    const struct {
      float grow, below;
    } passes[] = {{1 + kMargin, kRimShare * top}, {1, std::numeric_limits<float>::max()}};
    for (const auto& pass : passes) {
      bake.SetFloat("_StoneGrow", pass.grow);
      bake.SetFloat("_StoneBelow", pass.below);
      graphics.DrawMesh(mesh, bake, identity, identity, identity);
    }
  }
  // The texture outlives its framebuffer, which goes now.
  std::shared_ptr<Engine::Texture> stone = target->ColorTexture();
  surface.SetTexture("_StoneBake", stone);
  surface.SetVector("_StoneRect", rect);
  surface.SetFloat("_ReliefRange", ReliefRange);
  return stone;
}

}  // namespace Tessary
