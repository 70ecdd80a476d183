/*
 * Draws small scenes through SceneRenderer or a single camera and reads back pixels to see what
 * was drawn and by which camera. Scenes consist of cameras at z = -5 and flat coloured quads, and
 * WorldToScreenPoint often tells where a quad must appear. The two tests that build a scene per
 * case reset the SceneManager first, so no object carries over. Others cover the choice of the
 * main camera, rendering on demand, scaled output and material instances.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/render_target_scope.h"
#include "scene_render_fixture.h"

namespace Engine::Testing {
namespace {

TEST_F(SceneRenderTest, QuadLandsOnItsProjectedPixel) {
  auto target = DepthTarget(64);
  Camera& camera = MakeCamera("Camera", target);
  Quad("Quad", {1, 0, 0, 1}, {1, 0.5F, 0}, 0.5F);

  // 60 degrees high at 5 units: x = 32 + 32 * 1 / (5 tan 30), y = 32 + 32 * 0.5 / (5 tan 30).
  const Vector3 centre = camera.WorldToScreenPoint({1, 0.5F, 0});
  EXPECT_NEAR(centre.x, 43.085F, 1e-3F);
  EXPECT_NEAR(centre.y, 37.543F, 1e-3F);
  EXPECT_NEAR(centre.z, 5, 1e-5F);

  renderer.DrawAll();
  // The quad spans x 0.75..1.25, which projects to pixels 40.3..45.9.
  const struct {
    // Coverage goes by pixel centres: 40.5 and 45.5 lie inside 40.3..45.9, while 39.5 and 46.5
    // fall outside.
    int x, y;
    Color32 expected;
  } pixels[] = {{43, 37, kRed}, {40, 37, kRed}, {45, 37, kRed}, {39, 37, kBlack}, {46, 37, kBlack}, {20, 20, kBlack}};
  for (const auto& pixel : pixels)
    EXPECT_EQ(At(*target, pixel.x, pixel.y), pixel.expected) << pixel.x << ", " << pixel.y;
}

TEST_F(SceneRenderTest, SkipsRenderersItMustNotDraw) {
  const int rock = LayerMask::NameToLayer("Rock");
  const struct {
    const char* name;
    // Runs on a finished scene just before the draw, with no frame in between, so an object whose
    // destruction was requested must already be skipped.
    std::function<void(Object&, Camera&)> spoil;
    bool drawn;
  } cases[] = {
      {"nothing wrong", [](Object&, Camera&) {}, true},
      {"layer outside the mask",
       [&](Object& object, Camera& camera) {
         object.SetLayer(rock);
         camera.CullingMask = LayerMask::GetMask("Default", "Icon");
       },
       false},
      {"layer inside the mask",
       [&](Object& object, Camera& camera) {
         object.SetLayer(rock);
         camera.CullingMask = LayerMask::GetMask("Rock");
       },
       true},
      {"object inactive", [](Object& object, Camera&) { object.SetActive(false); }, false},
      {"parent inactive",
       [](Object& object, Camera&) {
         Object& parent = Object::Create("Parent");
         object.GetTransform().SetParent(&parent.GetTransform());
         parent.SetActive(false);
       },
       false},
      {"renderer disabled", [](Object& object, Camera&) { object.GetComponent<MeshRenderer>()->SetEnabled(false); },
       false},
      {"object being destroyed", [](Object& object, Camera&) { Object::Destroy(object); }, false},
      {"mesh filter gone", [](Object& object, Camera&) { Object::Destroy(*object.GetComponent<MeshFilter>()); }, false},
  };
  for (const auto& c : cases) {
    SceneManager::Reset();
    SceneManager::CreateScene("Test");
    auto target = DepthTarget(16);
    Camera& camera = MakeCamera("Camera", target);
    Object& quad = Quad("Quad", {0, 1, 0, 1}, {0, 0, 0});
    c.spoil(quad, camera);
    renderer.DrawAll();
    EXPECT_EQ(At(*target, 8, 8), c.drawn ? kGreen : kBlack) << c.name;
  }
}

TEST_F(SceneRenderTest, CamerasDrawInDepthOrder) {
  // The back camera fills the view with a green wall; the front camera sees only a red quad behind that wall.
  const struct {
    float frontDepth;
    CameraClearFlags frontClear;
    Color32 quadPixel;
  } cases[] = {
      {1, CameraClearFlags::Depth, kRed},     // drawn last, on fresh depth: over the wall
      {1, CameraClearFlags::None, kGreen},    // drawn last, but the wall's depth hides it
      {-1, CameraClearFlags::Depth, kGreen},  // drawn first, then the back camera clears and draws the wall
  };
  for (const auto& c : cases) {
    SceneManager::Reset();
    SceneManager::CreateScene("Test");
    auto target = DepthTarget(32);
    Camera& front = MakeCamera("Front", target);  // made first, so only depth puts it after the back camera
    front.Depth = c.frontDepth;
    front.ClearFlags = c.frontClear;
    front.CullingMask = LayerMask::GetMask("Rock");
    Camera& back = MakeCamera("Back", target);
    back.BackgroundColor = {0, 0, 1, 1};
    back.CullingMask = LayerMask::GetMask("Default");
    Quad("Wall", {0, 1, 0, 1}, {0, 0, 0}, 2);
    Quad("Behind", {1, 0, 0, 1}, {1, 1, 2}, 1, LayerMask::NameToLayer("Rock"));

    renderer.DrawAll();
    // The quad's centre, 7 units from the camera, lands on 16 + 16 / (7 tan 30) = 19.96, pixel 19,
    // while the wall reaches to 16 + 16 / (5 tan 30) = 21.5. Both cover the pixel, so drawing
    // order and the depth clear decide its colour.
    const Vector3 behind = front.WorldToScreenPoint({1, 1, 2});
    EXPECT_EQ(At(*target, static_cast<int>(behind.x), static_cast<int>(behind.y)), c.quadPixel)
        << "front depth " << c.frontDepth << ", clear " << EnumName(c.frontClear);
    // A front camera drawn last must leave the back camera's colour alone, whether it clears depth
    // or nothing.
    EXPECT_EQ(At(*target, 1, 1), kBlue) << "outside the wall";
  }
}

TEST_F(SceneRenderTest, MainCameraIsMarkedOrNamedElseLowestDepth) {
  Camera& high = MakeCamera("High");
  high.Depth = 4;
  Camera& low = MakeCamera("Low");
  low.Depth = -2;
  EXPECT_EQ(Camera::Main(), &low);

  Camera& named = MakeCamera("Main Camera");
  named.Depth = 9;
  EXPECT_EQ(Camera::Main(), &named);
  // A disabled camera drops out even with the right name, and the choice falls back to depth: -2
  // beats 4.
  named.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &low);
  // The named camera is still disabled, so the mark is weighed against depth alone and wins
  // although 4 is above -2.
  high.IsMain = true;
  EXPECT_EQ(Camera::Main(), &high);
  high.GetObject().SetActive(false);
  low.GetObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(SceneRenderTest, RenderOnDemandDrawsIconAndGivesBackTheTarget) {
  auto frame = TargetOf(16, 16);
  Fill(frame, {1, 1, 0, 1});
  // Smaller than the target, so that a viewport reset to the full 16 by 16 would show.
  const PixelRect frameViewport{2, 2, 8, 8};
  RenderTargetScope drawingTheFrame(graphics, frame);
  graphics.SetViewport(frameViewport);

  auto icon = graphics.GetTemporary(16, 16, RenderTextureFormat::RGBA8, true);
  Camera& camera = MakeCamera("Icon camera", icon);
  // An explicit Render must work on a disabled camera too.
  camera.SetEnabled(false);
  camera.CullingMask = LayerMask::GetMask("Icon");
  Quad("Icon", {1, 0, 0, 1}, {0, 0, 0}, 1, LayerMask::NameToLayer("Icon"));
  // Stands between camera and icon on layer 0, so it would turn the centre green if the culling
  // mask were ignored.
  Quad("Scenery", {0, 1, 0, 1}, {0, 0, -1});

  camera.Render();
  EXPECT_EQ(At(*icon, 8, 8), kRed);
  EXPECT_EQ(At(*icon, 0, 0), kBlack);
  EXPECT_EQ(graphics.RenderTarget(), frame);
  EXPECT_EQ(graphics.Viewport(), frameViewport);
  for (const Color32 texel : ReadAll(*frame)) ASSERT_EQ(texel, (Color32{255, 255, 0, 255}));
  graphics.ReleaseTemporary(icon);
}

TEST_F(SceneRenderTest, ScaledPassFillsTheLetterboxedScreen) {
  // A game screen half as wide as the drawable sits in its middle, x 16..48.
  Screen::SetGameSize(32, 64);
  Camera& camera = MakeCamera("Camera");
  camera.BackgroundColor = {0, 0, 1, 1};
  Quad("Quad", {1, 0, 0, 1}, {0.4F, 0.8F, 0}, 0.4F);
  const Vector3 game = camera.WorldToScreenPoint({0.4F, 0.8F, 0});
  // Maps a game pixel to a back buffer pixel. The scale is 1 and the viewport starts at x = 16, so
  // the quad's centre at game 20.4, 40.9 falls on drawable pixel 36, 40.
  const auto drawable = [](Vector2 point) {
    const Vector2 at = Screen::Viewport().Min() + point * Screen::PixelScale();
    return Vector2Int(FloorToInt(at.x), FloorToInt(at.y));
  };
  // The mirrored point, at game x 32 - 20.4 = 11.6, lies off the quad and must show the
  // background, which also catches an image flipped left to right.
  const Vector2Int onQuad = drawable(game), mirrored = drawable({32 - game.x, game.y});

  for (const float scale : {1.0F, 0.5F}) {
    // Wipes the previous pass from the back buffer, so the second scale cannot succeed on the
    // first one's pixels.
    graphics.SetRenderTarget(nullptr);
    graphics.Clear(Color::Black());
    renderer.RenderScale().SetScale(scale);
    renderer.DrawAll();
    const auto at = [&](Vector2Int pixel) { return graphics.ReadBackBuffer({pixel.x, pixel.y, 1, 1})[0]; };
    EXPECT_EQ(at(onQuad), kRed) << "scale " << scale;
    EXPECT_EQ(at(mirrored), kBlue) << "scale " << scale;
    EXPECT_EQ(at({4, 32}), kBlack) << "scale " << scale << ", outside the game screen";
    EXPECT_EQ(graphics.RenderTarget(), nullptr);
  }
  // Left by the pass at 0.5: half of the 64 by 64 drawable. Half of the 32 by 64 game screen would
  // be 16 by 32.
  EXPECT_EQ(renderer.RenderScale().Buffer()->Size(), Vector2Int(32, 32));
}

TEST_F(SceneRenderTest, InstanceMaterialIsCopiedOnFirstAccess) {
  auto target = DepthTarget(32);
  MakeCamera("Camera", target);
  auto shared = Unlit({1, 0, 0, 1});
  Object& left = Quad("Left", {}, {-1, 0, 0});
  Object& right = Quad("Right", {}, {1, 0, 0});
  auto& leftRenderer = *left.GetComponent<MeshRenderer>();
  leftRenderer.SetSharedMaterial(shared);
  right.GetComponent<MeshRenderer>()->SetSharedMaterial(shared);

  // The first Material() call puts a copy in this renderer's slot, so the colour set on it below
  // reaches the left quad alone, while the right one keeps drawing with the shared red.
  const auto instance = leftRenderer.Material();
  EXPECT_NE(instance, shared);
  EXPECT_EQ(leftRenderer.Material(), instance) << "copied once";
  EXPECT_EQ(leftRenderer.SharedMaterial(), instance) << "the instance takes the slot";
  instance->SetColor("u_Color", {0, 0, 1, 1});

  renderer.DrawAll();
  const Vector3 leftPixel = Camera::Main()->WorldToScreenPoint({-1, 0, 0});
  const Vector3 rightPixel = Camera::Main()->WorldToScreenPoint({1, 0, 0});
  EXPECT_EQ(At(*target, static_cast<int>(leftPixel.x), static_cast<int>(leftPixel.y)), kBlue);
  EXPECT_EQ(At(*target, static_cast<int>(rightPixel.x), static_cast<int>(rightPixel.y)), kRed);
  EXPECT_EQ(shared->GetColor("u_Color"), (Color{1, 0, 0, 1}));
}

TEST_F(SceneRenderTest, MirroredObjectStillShowsItsFrontFaces) {
  auto target = DepthTarget(16);
  MakeCamera("Camera", target);
  Object& quad = Quad("Quad", {0, 1, 0, 1}, {0, 0, 0});
  // A negative x scale reverses the triangles' winding on screen. With back faces culled, the quad
  // would vanish and leave black unless the renderer allows for the mirroring.
  quad.GetTransform().SetLocalScale({-1, 1, 1});
  renderer.DrawAll();
  EXPECT_EQ(At(*target, 8, 8), kGreen);
}

}  // namespace
}  // namespace Engine::Testing
