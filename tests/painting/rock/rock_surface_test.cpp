#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "painting/painter/rock_stone_bake.h"
#include "support/gl_test_context.h"
#include "tools/bake/digit_atlas.h"

namespace Tessary {
namespace {

using Engine::Color32;

constexpr int kSize = 64;

float Luminance(Color32 c) { return (0.3F * c.r + 0.59F * c.g + 0.11F * c.b) / 255; }

/// The shipped rock surface material over a square facing the camera: the left half of its uv is bare stone with
/// a line across it, the right half paint.
class RockSurfaceTest : public testing::Test {
 protected:
  RockSurfaceTest() {
    graphics.SetBackBufferSize({kSize, kSize});
    mesh.SetVertices({{-1, -1, 0.5F}, {-1, 1, 0.5F}, {1, -1, 0.5F}, {1, 1, 0.5F}});
    mesh.SetNormals(std::vector<Engine::Vector3>(4, {0, 0, -1}));
    mesh.SetUV({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    mesh.SetTriangles({0, 1, 2, 2, 1, 3});
    material = std::make_shared<Engine::Material>(
        *Engine::Assets::LoadRequired<Engine::Material>("materials/rock_surface.json"));
    // Paint: bare stone on the left, a glossy red on the right.
    material->SetTexture("_MainTex", Table(2, 1, {{128, 128, 128, 0}, {200, 40, 30, 160}}));
    // Overlay: a line at the columns 12 to 14 of 64; everything inside the design.
    std::vector<Color32> overlay(kSize, {0, 0, 255, 255});
    for (int x = 12; x <= 14; ++x) overlay[x].r = 255;
    material->SetTexture("_Overlay", Table(kSize, 1, overlay));
    const Tessary::DigitAtlasStyle style;
    const Platform::Image digits = BuildDigitAtlas(style);
    material->SetTexture("_Digits", Engine::Texture::FromImage(digits.Width, digits.Height, digits.Pixels));
    // Every texel is area 1, whose number stands in the middle of the paint.
    material->SetTexture("_RefTexture", Table(1, 1, {{1, 0, 0, 255}}));
    std::vector<Engine::Color> labels(256, Engine::Color::Clear());
    labels[1] = {0.75F, 0.5F, 0.2F, 0};
    auto labelTexture = Engine::Texture::Create(
        256, 1, {.Format = Engine::TextureFormat::RGBA16F, .Filter = Engine::FilterMode::Point});
    labelTexture->SetPixels(labels);
    labelTexture->Apply();
    material->SetTexture("_LabelTex", labelTexture);
    std::vector<Color32> numbers(256, {0, 0, 0, 255});
    numbers[1].r = 8;
    material->SetTexture("_NumberTex", Table(256, 1, numbers));
    material->SetFloat("_NumberHeight", 0.3F);
    RockStoneBake::Perform(graphics, mesh, *material);
  }

  static std::shared_ptr<Engine::Texture> Table(int width, int height, const std::vector<Color32>& texels) {
    auto texture = Engine::Texture::Create(width, height, {.Filter = Engine::FilterMode::Point});
    texture->SetPixels(texels);
    texture->Apply();
    return texture;
  }

  std::vector<Color32> Draw() {
    graphics.SetRenderTarget(target);
    graphics.Clear(Engine::Color::Clear());
    Engine::Lighting lighting;
    lighting.Light.Direction = {0.3F, -0.3F, 1};
    lighting.Light.Intensity = 0.6F;
    lighting.Ambient = {0.4F, 0.4F, 0.4F, 1};
    graphics.DrawMesh(mesh, *material, Engine::Matrix4(1), Engine::Matrix4(1), Engine::Matrix4(1), lighting);
    return graphics.ReadPixels(*target, Engine::PixelRect::Of(target->Size()));
  }

  static Color32 At(const std::vector<Color32>& pixels, int x, int y) { return pixels[y * kSize + x]; }

  TestSupport::GlTestContext context{kSize, kSize};
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Engine::Graphics graphics{shaders};
  TestSupport::TestContent content{shaders};
  std::shared_ptr<Engine::RenderTexture> target = Engine::RenderTexture::Create({.Width = kSize, .Height = kSize});
  Engine::Mesh mesh;
  std::shared_ptr<Engine::Material> material;
};

TEST_F(RockSurfaceTest, BareStoneIsWarmAndGrainedPaintShowsItsColourAndLinesAreDark) {
  const auto pixels = Draw();
  std::vector<float> stone;
  for (int y = 4; y < kSize - 4; ++y)
    for (int x = 20; x < 28; ++x) {
      const Color32 c = At(pixels, x, y);
      EXPECT_GT(c.r, c.b + 8) << "warm, not grey, at " << x << ", " << y;
      stone.push_back(Luminance(c));
    }
  const auto [darkest, lightest] = std::minmax_element(stone.begin(), stone.end());
  EXPECT_GT(*lightest - *darkest, 0.02F) << "the stone has grain";
  EXPECT_GT(*darkest, 0.35F) << "bare stone is light";

  const Color32 paint = At(pixels, 44, 8);
  EXPECT_GT(paint.r, 2 * paint.g);
  EXPECT_GT(paint.r, 2 * paint.b);

  const Color32 line = At(pixels, 13, 32);
  EXPECT_LT(Luminance(line), 0.3F * *darkest) << "the line is dark against the stone";
}

TEST_F(RockSurfaceTest, StoneComesFromTheBakeWhereItLiesUnderThePebble) {
  // Stone only: no line, and the design everywhere.
  material->SetTexture("_Overlay", Table(1, 1, {{0, 0, 255, 255}}));
  material->SetTexture("_MainTex", Table(1, 1, {{128, 128, 128, 0}}));
  const auto baked = Draw();
  // A bake of dark clouds on the pebble's left (its x below 0), light ones on its right, and no relief.
  std::vector<Color32> halves(kSize * kSize, {128, 128, 128, 0});
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize / 2; ++x) halves[y * kSize + x].a = 255;
  material->SetTexture("_StoneBake", Table(kSize, kSize, halves));
  const auto shown = Draw();
  // The quad's x runs with the screen's.
  float left = 0, right = 0;
  int changed = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      (x < kSize / 2 ? left : right) += Luminance(At(shown, x, y));
      changed += At(shown, x, y) != At(baked, x, y);
    }
  EXPECT_LT(left, right * 0.95F);
  EXPECT_GT(changed, kSize * kSize / 2) << "the surface drew the same without the bake";
}

TEST_F(RockSurfaceTest, ProgramWithoutNumbersDrawsAsTheWholeOneWithNumbersHidden) {
  // Paint on the right half, bare stone with the number on the left: everything the surface draws shows.
  material->SetTexture("_MainTex", Table(2, 1, {{200, 40, 30, 160}, {255, 255, 255, 20}}));
  material->SetFloat("_NumbersShown", 0);
  const auto hidden = Draw();
  material->SetShader(shaders.Find("Plonket/RockSurfaceWithoutNumbers"));
  EXPECT_EQ(Draw(), hidden);
  material->SetFloat("_NumbersShown", 1);
  EXPECT_EQ(Draw(), hidden) << "the program without numbers wrote one";
}

TEST_F(RockSurfaceTest, NumberShowsOnlyWhenShownAndItsAreaIsUnpainted) {
  // The waist of the 8 lies at the label's centre, (0.75, 0.5) of the uv.
  const struct {
    float shown;
    Color32 paintRight;
    bool inked;
  } cases[] = {{1, {255, 255, 255, 20}, true}, {0, {255, 255, 255, 20}, false}, {1, {255, 255, 255, 200}, false}};
  for (const auto& c : cases) {
    material->SetTexture("_MainTex", Table(2, 1, {{128, 128, 128, 0}, c.paintRight}));
    material->SetFloat("_NumbersShown", c.shown);
    const auto pixels = Draw();
    const float centre = Luminance(At(pixels, 48, 32));
    const float beside = Luminance(At(pixels, 48 - 9, 32));
    EXPECT_EQ(centre < 0.6F * beside, c.inked) << "shown " << c.shown << ", paint alpha " << int{c.paintRight.a};
  }
}

}  // namespace
}  // namespace Tessary
