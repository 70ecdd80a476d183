/*
 * Renders a canvas bound to a camera as its backdrop and reads pixels back to see where it
 * appears. The red picture must show in that camera's own pass, and neither in the ordinary UI
 * drawing nor through another camera. It must also be left out of raycasts.
 */
#include <gtest/gtest.h>

#include "engine/render/components/camera.h"
#include "engine/render/components/scene_renderer.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui_render_fixture.h"

namespace Engine::Testing {
namespace {

/// A full-screen red backdrop of a camera that draws into a texture of its own over black.
class BackdropCanvasTest : public UiRenderTest {
 protected:
  void SetUp() override {
    UiRenderTest::SetUp();
    camera = &Object::Create("Main Camera").AddComponent<Camera>();
    camera->BackgroundColor = Color::Black();
    camera->TargetTexture = RenderTexture::Create({.Width = 8, .Height = 8});
    Canvas& canvas = MakeCanvas("Backdrop");
    AddImage("Picture", canvas.GetTransform(), {540, 960}).SetColor(Color(1, 0, 0, 1));
    canvas.BackdropCamera = camera;
  }

  Color32 CameraPixel() {
    // Each call renders afresh, so the pixel reflects the scene as it is now.
    scenes.Render(*camera);
    return graphics.ReadPixels(*camera->TargetTexture, PixelRect{4, 4, 1, 1}).front();
  }

  SceneRenderer scenes{graphics};
  Camera* camera = nullptr;
};

TEST_F(BackdropCanvasTest, DrawsInItsCamerasPassAndNotWithTheOtherCanvases) {
  // Blue is the clear colour, so a pixel that stays blue shows the red picture was not drawn.
  Draw(Color(0, 0, 1, 1));
  EXPECT_EQ(At(4, 4), Color32(0, 0, 255, 255)) << "left out of the canvases drawn over the world";
  EXPECT_EQ(CameraPixel(), Color32(255, 0, 0, 255)) << "drawn over the camera's clear";
  EXPECT_TRUE(RaycastGraphics({270, 480}).empty()) << "a backdrop takes no touches";

  // With its camera switched off the backdrop has nowhere to appear, and red here would mean it
  // had leaked into the other camera.
  camera->GetObject().SetActive(false);
  Camera& other = Object::Create("Other").AddComponent<Camera>();
  other.TargetTexture = RenderTexture::Create({.Width = 8, .Height = 8});
  scenes.Render(other);
  EXPECT_EQ(graphics.ReadPixels(*other.TargetTexture, PixelRect{4, 4, 1, 1}).front(), Color32(0, 0, 0, 255))
      << "only the camera it points at shows it";
}

}  // namespace
}  // namespace Engine::Testing
