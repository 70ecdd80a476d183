/*
 * Renders a disc into an off-screen target and judges it by single pixels read back. Draw runs the
 * whole path: it makes a fresh 64 by 64 target, clears it to opaque black, renders the interface
 * and stores the pixels for At. A test therefore sets up the disc, calls Draw and only then
 * samples. Black means that the disc left the pixel alone.
 */
#include "ui/palette/disc_image.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_renderer.h"
#include "support/gl_test_context.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

using Engine::Color32;

/// A 64x64 screen at density 1 drawn on a software GL context, and a disc of radius 20.5 in its middle.
class DiscImageTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetScreen(64, 64);
    disc = &MakeRect("Disc", MakeCanvas().GetRectTransform(), {41, 41}).GetObject().AddComponent<DiscImage>();
  }

  void Draw() {
    target = Engine::RenderTexture::Create({.Width = 64, .Height = 64});
    graphics.SetRenderTarget(target);
    graphics.Clear({0, 0, 0, 1});
    renderer.Render();
    pixels = graphics.ReadPixels(*target, Engine::PixelRect::Of({64, 64}));
  }
  // Rows count from the bottom, so a larger y is higher up: At(12, 12) reads index 12 * 64 + 12 =
  // 780. Both coordinates must lie in 0 to 63.
  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * 64 + x]; }

  // The order of these members matters. The context must exist before the graphics objects, which
  // are built from one another in turn and destroyed in reverse.
  TestSupport::GlTestContext context{16, 16};
  Engine::ShaderLibrary shaders{[](std::string_view path) { return TestSupport::ReadContent(path); }};
  Engine::Graphics graphics{shaders};
  Engine::UiRenderer renderer{graphics};
  std::shared_ptr<Engine::RenderTexture> target;
  std::vector<Color32> pixels;
  DiscImage* disc = nullptr;
};

TEST_F(DiscImageTest, FillsTheCircleInsideItsRectangleWithASoftRim) {
  disc->SetColor({1, 0, 0, 1});
  Draw();
  EXPECT_EQ(At(32, 32), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(At(32, 50), (Color32{255, 0, 0, 255})) << "two units inside the top";
  // This pixel's centre is 19.5 units from the middle on both axes, about 27.6 in all, so it lies
  // inside the rectangle but outside the radius of 20.5.
  EXPECT_EQ(At(12, 12), (Color32{0, 0, 0, 255})) << "the rectangle's corner";
  EXPECT_EQ(At(32, 53), (Color32{0, 0, 0, 255})) << "past the top";
  // The pixel whose centre lies on the rim is about half covered.
  EXPECT_NEAR(At(52, 32).r, 128, 20);
}

TEST_F(DiscImageTest, MapsItsSpriteOverTheRectangleUpright) {
  // Point filtering keeps the four texels as flat quarters. Blending would mix their colours and
  // break the exact comparisons.
  auto texture = Engine::Texture::Create(2, 2, {.Filter = Engine::FilterMode::Point});
  // Rows from the bottom: red, green; then blue, white.
  const std::vector<Color32> quadrants = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  texture->SetPixels(quadrants);
  texture->Apply();
  disc->SetSprite(Engine::Sprite::Whole(texture));
  Draw();
  EXPECT_EQ(At(24, 24), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(At(40, 24), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(At(24, 40), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(At(40, 40), (Color32{255, 255, 255, 255}));
}

}  // namespace
}  // namespace Tessary::Testing
