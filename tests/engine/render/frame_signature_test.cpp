/*
 * Checks the number that EndFrame returns for a frame: it must stay the same while the inputs do
 * and change when one of them changes. Frame replays a fixed sequence from the fixture's members,
 * which binds the target, sets the viewport, clears, draws and unbinds. The tests alter those
 * members between calls and compare signatures. Signing alone draws nothing, yet must give the
 * same number as a real draw.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "render_fixture.h"

namespace Engine {
namespace {

constexpr int kSize = 8;

/// One frame that clears a target and draws a textured quad into it, as the screen's frame would.
class FrameSignatureTest : public RenderTest {
 protected:
  FrameSignatureTest() {
    quad.SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    quad.SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    quad.SetTriangles({0, 1, 2, 0, 2, 3});
    material.SetColor("u_Color", Color::White());
    material.SetTexture("u_MainTex", texture);
    // With no depth test or culling, the quad covers the viewport whatever its depth or winding.
    material.SetState({.DepthTest = false, .DepthWrite = false, .Cull = CullMode::Off});
  }

  /// `alsoInside` runs last inside the frame.
  uint64_t Frame(bool signOnly = true, const std::function<void()>& alsoInside = {}) {
    graphics.BeginFrame(signOnly);
    graphics.SetRenderTarget(target);
    graphics.SetViewport(viewport);
    graphics.Clear(Color::Black());
    graphics.DrawMesh(quad, material, model, Matrix4(1), Matrix4(1));
    if (alsoInside) alsoInside();
    graphics.SetRenderTarget(nullptr);
    return graphics.EndFrame();
  }

  std::shared_ptr<Texture> texture = TextureOf(2, 2, std::vector<Color32>(4, {200, 0, 0, 255}));
  std::shared_ptr<RenderTexture> target = TargetOf(kSize, kSize);
  Mesh quad;
  Material material{graphics.UnlitTextureShader()};
  Matrix4 model{1};
  PixelRect viewport{0, 0, kSize, kSize};
};

TEST_F(FrameSignatureTest, SigningDrawsNothingAndSignsAsDrawingDoes) {
  // Blue comes from outside the frame: neither the frame's black clear nor its red quad may
  // replace it while signing.
  Fill(target, {0, 0, 1, 1});
  const uint64_t signed_ = Frame(/*signOnly=*/true);
  EXPECT_EQ(ReadAll(*target)[0], (Color32{0, 0, 255, 255})) << "signing drew";
  // This pass really draws; the 200, 0, 0 below is the texture times the white material colour.
  EXPECT_EQ(Frame(/*signOnly=*/false), signed_);
  EXPECT_EQ(ReadAll(*target)[0], (Color32{200, 0, 0, 255}));
  EXPECT_EQ(Frame(), signed_) << "the same frame again";
}

TEST_F(FrameSignatureTest, EveryInputOfADrawChangesTheSignature) {
  // The frame does not use this target. Filling it shows that rendering between two frames is
  // enough to change the signature.
  const auto other = TargetOf(kSize, kSize);
  const struct {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"a vertex moved", [&] { quad.EditVertices()[0].x = -0.5F; }},
      {"a material colour", [&] { material.SetColor("u_Color", {1, 1, 1, 0.5F}); }},
      {"a texture's scale", [&] { material.SetTextureScale("u_MainTex", {2, 2}); }},
      {"a texel written",
       [&] {
         texture->SetPixel(0, 0, Color32{0, 255, 0, 255});
         texture->Apply();
       }},
      {"a texture's filtering", [&] { texture->SetFilter(FilterMode::Bilinear); }},
      {"another texture", [&] { material.SetTexture("u_MainTex", TextureOf(1, 1, {{0, 0, 0, 255}})); }},
      {"the render state", [&] { material.SetState({.Blend = BlendMode::Alpha, .Cull = CullMode::Off}); }},
      {"the model matrix", [&] { model[3][0] = 0.25F; }},
      {"the viewport", [&] { viewport.width = kSize / 2; }},
      {"the target made again", [&] { target->Release(); }},
      {"a render outside the frame", [&] { Fill(other, Color::White()); }},
  };
  for (const auto& c : cases) {
    // Changes pile up from case to case, so the baseline is taken afresh before each.
    const uint64_t before = Frame();
    c.change();
    const uint64_t after = Frame();
    EXPECT_NE(after, before) << c.name;
    // A change counts once: the next frame with nothing altered repeats the new number.
    EXPECT_EQ(Frame(), after) << c.name << ": not still afterwards";
  }
}

TEST_F(FrameSignatureTest, InputsSetAgainUnchangedKeepTheFrameStill) {
  const struct {
    const char* name;
    std::function<void()> same;
  } cases[] = {
      {"the same vertices", [&] { quad.SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}); }},
      {"the same triangles", [&] { quad.SetTriangles({0, 1, 2, 0, 2, 3}); }},
      {"the same colour", [&] { material.SetColor("u_Color", Color::White()); }},
      {"the same texture", [&] { material.SetTexture("u_MainTex", texture); }},
      {"a read-back outside the frame", [&] { ReadAll(*target); }},
  };
  for (const auto& c : cases) {
    const uint64_t before = Frame();
    // The setters get equal contents, so a signature that counted calls rather than values would
    // differ here.
    c.same();
    EXPECT_EQ(Frame(), before) << c.name;
  }
}

TEST_F(FrameSignatureTest, ReadingBackWhileSigningMarksTheFrameChanged) {
  const uint64_t plain = Frame();
  // A signing frame has drawn nothing when the callback reads, so the pixels are older than the
  // frame. Such a read must show in the signature, unlike one made between frames.
  EXPECT_NE(Frame(true, [&] { ReadAll(*target); }), plain);
}

}  // namespace
}  // namespace Engine
