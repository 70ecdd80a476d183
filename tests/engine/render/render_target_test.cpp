/*
 * Clears and blits into render targets, temporaries and the back buffer, then reads pixels back to
 * see which target each draw reached. The state at stake is the current target and viewport held
 * by Graphics: a clear goes to the current target and only inside its viewport. Each test
 * therefore gives every step its own colour and tells from the surviving pixels whether that state
 * was right.
 */
#include <gtest/gtest.h>

#include "engine/render/render_scale.h"
#include "engine/render/render_target_scope.h"
#include "render_fixture.h"

namespace Engine {
namespace {

using RenderTargetTest = RenderTest;

TEST_F(RenderTargetTest, NestedTargetsRestoreTheOuterTargetAndViewport) {
  const auto outer = TargetOf(8, 8);
  const auto inner = TargetOf(4, 4);
  const auto source = TextureOf(1, 1, {{9, 9, 9, 9}});
  Fill(outer, Color::Clear());
  Fill(inner, Color::Clear());

  graphics.SetRenderTarget(outer);
  graphics.SetViewport({0, 0, 2, 2});
  {
    // The scope binds `inner` with a viewport covering all of it, and puts back the earlier target
    // and viewport when it ends.
    RenderTargetScope scope(graphics, inner);
    EXPECT_EQ(graphics.Viewport(), (PixelRect{0, 0, 4, 4}));
    graphics.Clear(Color::White());
    {
      // A null target stands for the back buffer; the black drawn here is read back at the end.
      RenderTargetScope back(graphics, nullptr);
      graphics.Clear(Color::Black());
    }
    EXPECT_EQ(graphics.RenderTarget(), inner);
    // Work that binds other targets in the middle must not steal the inner one either.
    graphics.Blit(source.get(), outer.get());
    (void)graphics.ReadPixels(*outer, {0, 0, 1, 1});
    graphics.Clear({0, 1, 0, 1});
  }
  EXPECT_EQ(graphics.RenderTarget(), outer);
  EXPECT_EQ(graphics.Viewport(), (PixelRect{0, 0, 2, 2}));
  // Only the lower left 2x2 texels turn red if the viewport came back, so index 0 is red while
  // index 7 * 8 + 7 = 63 keeps the blit's 9s.
  graphics.Clear({1, 0, 0, 1});

  EXPECT_EQ(ReadAll(*inner)[0], (Color32{0, 255, 0, 255}));
  const std::vector<Color32> outerPixels = ReadAll(*outer);
  EXPECT_EQ(outerPixels[0], (Color32{255, 0, 0, 255})) << "inside the restored viewport";
  EXPECT_EQ(outerPixels[7 * 8 + 7], (Color32{9, 9, 9, 9})) << "outside it: the blit's copy";
  EXPECT_EQ(graphics.ReadBackBuffer({0, 0, 1, 1})[0], (Color32{0, 0, 0, 255}));
}

TEST_F(RenderTargetTest, ScaledSceneIsStretchedOverTheBackBuffer) {
  RenderScale scale;
  scale.SetScale(0.5F);
  scale.Begin(graphics);
  ASSERT_TRUE(scale.Buffer());
  EXPECT_EQ(scale.Buffer()->Size(), Vector2Int(kBackBuffer / 2, kBackBuffer / 2));
  EXPECT_EQ(graphics.RenderTarget(), scale.Buffer());
  graphics.Clear({0, 0, 1, 1});
  // The buffer is 32x32, so this 16x32 viewport is its left half. Stretched to 64 columns, red
  // fills 0 to 31, and the samples at columns 4 and 60 lie far from the seam.
  graphics.SetViewport({0, 0, kBackBuffer / 4, kBackBuffer / 2});
  graphics.Clear({1, 0, 0, 1});  // the left half of the scaled scene
  scale.End(graphics);

  EXPECT_EQ(graphics.RenderTarget(), nullptr);
  const std::vector<Color32> screen = graphics.ReadBackBuffer(PixelRect::Of({kBackBuffer, kBackBuffer}));
  EXPECT_EQ(screen[10 * kBackBuffer + 4], (Color32{255, 0, 0, 255}));
  EXPECT_EQ(screen[10 * kBackBuffer + kBackBuffer - 4], (Color32{0, 0, 255, 255}));
}

TEST_F(RenderTargetTest, TemporariesAreReusedOnlyAfterRelease) {
  const auto first = graphics.GetTemporary(8, 8);
  const auto second = graphics.GetTemporary(8, 8);
  EXPECT_NE(first, second);
  graphics.ReleaseTemporary(first);
  EXPECT_EQ(graphics.GetTemporary(8, 8), first);
  EXPECT_NE(graphics.GetTemporary(8, 8, RenderTextureFormat::R8), first);

  // A target that did not come from GetTemporary is a wrong argument, while releasing a temporary
  // twice is a wrong state, hence two error types.
  EXPECT_THROW(graphics.ReleaseTemporary(TargetOf(8, 8)), ArgumentError);
  graphics.ReleaseTemporary(second);
  EXPECT_THROW(graphics.ReleaseTemporary(second), InvalidOperationError);
}

TEST_F(RenderTargetTest, ReleasedTargetIsMadeAgainOnUse) {
  // Releasing the current target and drawing again makes it anew and draws there.
  const auto target = TargetOf(2, 2);
  graphics.SetRenderTarget(target);
  graphics.Clear({1, 0, 0, 1});
  // Release leaves the target bound. Reading it now throws, since there is nothing to read, but
  // the next clear creates it again.
  target->Release();
  EXPECT_FALSE(target->IsCreated());
  EXPECT_THROW((void)graphics.ReadPixels(*target, {0, 0, 1, 1}), InvalidOperationError);
  graphics.Clear({0, 0, 1, 1});
  EXPECT_EQ(ReadAll(*target)[3], (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace Engine
