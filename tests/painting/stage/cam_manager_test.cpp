/*
 * Renders icons, share images and wallpapers from a small scene and checks the pixels and the
 * state left behind. SetUp builds lights, cameras, share canvas and world, adding each manager
 * once the objects under its root exist. PlaceWorld turns a screen size into the ratio factor that
 * the icon and share renders apply to their cameras' field of view. Single pixels tell which quad,
 * and so which light root, was on, and ExpectNormalView confirms that lights, cameras and canvas
 * are as they started.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "data/settings/game_settings.h"
#include "engine/core/failure.h"
#include "engine/render/components/scene_render_fixture.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_screen.h"
#include "game/backgrounds/background_manager.h"
#include "game/tessary_manager.h"
#include "painting/painter/rock_numbers.h"
#include "painting/stage/cam_manager.h"
#include "painting/stage/lights_manager.h"
#include "painting/stage/world_transform_manager.h"

namespace Tessary {
namespace {

using Engine::Color32;
using Engine::Vector3;

/// The stage of the main scene: the game state controller at height 2, the world root, the background, the two
/// light roots and the cameras. A blue rock faces the cameras; in front of it a green quad hangs under the icon
/// lights and, nearer still, a red one under the normal lights, so the picture's centre tells which lights were on.
class CamManagerTest : public Engine::Testing::SceneRenderTest {
 protected:
  static constexpr Color32 kClear{0, 0, 0, 0};

  void SetUp() override {
    Engine::RegisterUiComponents(Engine::TypeRegistry::Instance());
    SceneRenderTest::SetUp();
    GameSettings::SetCurrent(std::make_shared<GameSettings>());
    Engine::Object::Create("Game").AddComponent<TessaryManager>().GetTransform().SetPosition({0, 2, 0});
    world = &Engine::Object::Create("World").AddComponent<WorldTransformManager>();
    world->Ratio = {.WideMultiplier = 2, .TabletRatio = 0.9F, .Iphone4Ratio = 0.95F};
    background = &Engine::Object::Create("Background").AddComponent<BackgroundManager>();

    Engine::Object& lightRoot = Engine::Object::Create("Lights");
    editingLights = &Engine::Object::Create("EditingLights", &lightRoot.GetTransform());
    iconLights = &Engine::Object::Create("IconRenderingLights", &lightRoot.GetTransform());
    Quad("Rock", {0, 0, 1, 1}, {0, 2, 0}, 2);
    // Seen from z = -5, this quad is 4 units away and the red one 3, so their half sizes appear as
    // 0.25 / 4 = 0.0625 and 0.15 / 3 = 0.05. Red would cover the centre if both roots were active,
    // so a green centre also proves that the normal lights were off.
    Quad("IconLit", {0, 1, 0, 1}, {0, 2, -1}, 0.5F).GetTransform().SetParent(&iconLights->GetTransform());
    Quad("NormalLit", {1, 0, 0, 1}, {0, 2, -2}, 0.3F).GetTransform().SetParent(&editingLights->GetTransform());
    lights = &lightRoot.AddComponent<LightsManager>();

    Engine::Object& rig = Engine::Object::Create("Cameras");
    MakeCamera("MainCamera").GetTransform().SetParent(&rig.GetTransform());
    // The icon camera sits one level deeper than the other two, so a search of the rig's direct
    // children alone would miss it.
    Engine::Object& nested = Engine::Object::Create("Rig", &rig.GetTransform());
    MakeCamera("IconCamera").GetTransform().SetParent(&nested.GetTransform());
    MakeCamera("ShareCamera").GetTransform().SetParent(&rig.GetTransform());
    for (Engine::Camera* camera : Engine::Camera::All()) camera->FieldOfView = 50;
    Engine::Object& shareCanvas = Engine::Object::Create("ShareCanvas", &rig.GetTransform(), true);
    shareCanvas.AddComponent<Engine::Canvas>();
    shareCanvas.GetTransform().SetLocalScale(Vector3(3));
    Engine::Object::Create("Logo", &shareCanvas.GetTransform(), true).GetTransform().SetLocalScale({1, 2, 1});
    Engine::Object::Create("Badge", &shareCanvas.GetTransform(), true).GetTransform().SetLocalScale(Vector3(0.5F));
    // Added only now that the field of view is 50 and the canvas, Logo and Badge have their
    // scales. The share test multiplies its factors by exactly these starting values.
    cams = &rig.AddComponent<CamManager>();
    cams->IconCamera()->BackgroundColor = Engine::Color::Clear();

    Engine::Object& ui = Engine::Object::Create("Canvas", nullptr, true);
    ui.AddComponent<Engine::Canvas>();
    auto& top =
        static_cast<Engine::RectTransform&>(Engine::Object::Create("Top", &ui.GetTransform(), true).GetTransform());
    top.SetAnchors({0.5F, 0.6F}, {0.5F, 0.6F});
    // One marker serves as top and bottom, so the world's centre is that marker's height. The
    // quads are not children of the world, so the pictures depend on its ratio factor alone.
    markers = {.Top = &top, .Bottom = &top};
  }
  void TearDown() override {
    SceneRenderTest::TearDown();
    GameSettings::SetCurrent(nullptr);
  }

  /// Places the world for a game screen of this size, which sets the ratio factor.
  void PlaceWorld(int width, int height) {
    Engine::Screen::SetGameSize(width, height);
    Engine::UiScreen::Set({static_cast<float>(width), static_cast<float>(height)});
    world->UpdateWorld(markers);
  }

  static Color32 Centre(const Engine::Texture& picture) {
    return picture.GetPixel(picture.Width() / 2, picture.Height() / 2);
  }

  void ExpectNormalView() {
    EXPECT_TRUE(editingLights->ActiveSelf());
    EXPECT_FALSE(iconLights->ActiveSelf());
    EXPECT_TRUE(cams->MainCamera()->GetObject().ActiveSelf());
    EXPECT_FALSE(cams->IconCamera()->GetObject().ActiveSelf());
    EXPECT_FALSE(cams->ShareCamera()->GetObject().ActiveSelf());
    EXPECT_FALSE(ShareCanvas().ActiveSelf());
  }

  // Index 3 follows from the order in which SetUp attaches the rig's children: MainCamera, Rig,
  // ShareCamera, ShareCanvas.
  Engine::Object& ShareCanvas() const { return cams->GetTransform().Child(3).GetObject(); }

  std::vector<Vector3> ShareScales() const {
    Engine::Transform& canvas = ShareCanvas().GetTransform();
    return {canvas.LocalScale(), canvas.Child(0).LocalScale(), canvas.Child(1).LocalScale()};
  }

  WorldTransformManager* world = nullptr;
  BackgroundManager* background = nullptr;
  Engine::Object* editingLights = nullptr;
  Engine::Object* iconLights = nullptr;
  LightsManager* lights = nullptr;
  CamManager* cams = nullptr;
  UILocationMarkers markers;
};

TEST_F(CamManagerTest, StartsOnTheMainCameraAtTheControllersHeight) {
  ExpectNormalView();
  EXPECT_EQ(cams->MainCamera()->GetTransform().Position(), Vector3(0, 2, -5));
  EXPECT_EQ(cams->MainCamera()->FieldOfView, 50);
  EXPECT_EQ(cams->IconCamera()->GetObject().Name(), "IconCamera");
  // At the start only the main camera stands at the controller's height of 2. The icon camera is
  // still at 0 and is at height 2 once an icon has been rendered, as the next test shows.
  EXPECT_EQ(cams->IconCamera()->GetTransform().Position(), Vector3(0, 0, -5));

  EXPECT_THAT([&] { cams->LocateCamera("WideCamera"); },
              ::testing::ThrowsMessage<Engine::NullError>(::testing::StrEq("failed to locate camera: id=WideCamera")));
}

TEST_F(CamManagerTest, IconIsScaledFromTheIconCameraUnderTheIconLights) {
  PlaceWorld(500, 1000);
  const auto icon = cams->RenderIcon();
  ASSERT_EQ(icon->Size(), Engine::Vector2Int(256, 265));
  EXPECT_EQ(icon->Format(), Engine::TextureFormat::RGBA8);
  EXPECT_EQ(icon->Filter(), Engine::FilterMode::Bilinear);
  EXPECT_EQ(Centre(*icon), kGreen);
  EXPECT_EQ(icon->GetPixel(0, 0), kClear);
  EXPECT_EQ(icon->GetPixel(255, 264), kClear);
  // A 500 x 1000 screen gives the factor 0.5 / 0.6, so the angle narrows from 50 to about 41.7
  // degrees. It stays so after the render, unlike the lights and active cameras.
  EXPECT_EQ(cams->IconCamera()->FieldOfView, 50 * (0.5F / 0.6F));
  EXPECT_EQ(cams->IconCamera()->GetTransform().Position(), Vector3(0, 2, -5));
  ExpectNormalView();
  EXPECT_EQ(graphics.Temporaries().LentCount(), 0);
}

TEST_F(CamManagerTest, IconUsesTheInputResolutionSetting) {
  // A tall render keeps the full height of the view; the square output then shows only its middle.
  GameSettings::Current()->ImageRendering.IconInputResolution = {32, 64};
  GameSettings::Current()->ImageRendering.IconOutputResolution = {16, 16};
  const auto tall = cams->RenderIcon();
  ASSERT_EQ(tall->Size(), Engine::Vector2Int(16, 16));
  GameSettings::Current()->ImageRendering.IconInputResolution = {64, 64};
  // Column 2 of 16 lies at 2.5 / 16 = 0.16 of the width. At 50 degrees and 5 units the view is
  // 4.66 high, so the rock spans 0.07 to 0.93 of the tall render's width but only 0.29 to 0.71 of
  // the square one's.
  const auto square = cams->RenderIcon();
  // The rock (2 units at 5 from a 50 degree camera) fills the tall render's middle; the square one shows background.
  EXPECT_EQ(tall->GetPixel(2, 8), kBlue);
  EXPECT_EQ(square->GetPixel(2, 8), kClear);
}

TEST_F(CamManagerTest, ShareScalesTheCanvasFromRecordedScalesWithoutCompounding) {
  const struct {
    int width, height;
    // 700 x 1000 comes twice to catch compounding: the canvas must stay at 3 * 0.95 = 2.85 the
    // second time, where scaling the current value again would give 2.71.
    float factor;
  } screens[] = {{500, 1000, 0.5F / 0.6F}, {700, 1000, 0.95F}, {700, 1000, 0.95F}, {1000, 1000, 0.9F}};
  for (const auto& screen : screens) {
    PlaceWorld(screen.width, screen.height);
    const auto picture = cams->RenderShareImage(640, true);
    ASSERT_EQ(picture->Size(), Engine::Vector2Int(640, 640));
    EXPECT_EQ(Centre(*picture), kGreen) << "icon lights during the render";
    EXPECT_EQ(picture->GetPixel(0, 0), kBlack) << "opaque";
    EXPECT_EQ(cams->ShareCamera()->FieldOfView, 50 * screen.factor);
    EXPECT_THAT(ShareScales(), ::testing::ElementsAre(Vector3(3 * screen.factor), Vector3(1, 2, 1) * screen.factor,
                                                      Vector3(0.5F * screen.factor)))
        << screen.width;
    ExpectNormalView();
    EXPECT_EQ(background->Scale(), 1);
    // The call passes the same normal values it checks for, so it leaves the background ready for
    // the next screen.
    EXPECT_EQ(background->SwitchMode(cams->MainCamera(), 1), cams->MainCamera());
  }
}

TEST_F(CamManagerTest, FailedShareRestoresTheNormalView) {
  const struct {
    const char* step;
    std::function<void()> breakIt;
  } failures[] = {
      {"render", [] { GameSettings::Current()->ImageRendering.ShareImageResolution = {0, 0}; }},
      {"background",
       [&] {
         Engine::Object::Destroy(background->GetObject());
         Engine::SceneManager::FlushDestroyed();
       }},
  };
  for (const auto& failure : failures) {
    failure.breakIt();
    EXPECT_THROW(cams->RenderShareImage(640, true), Engine::Failure) << failure.step;
    ExpectNormalView();
    if (BackgroundManager* present = BackgroundManager::Instance()) {
      EXPECT_EQ(present->Scale(), 1);
      EXPECT_EQ(present->SwitchMode(cams->MainCamera(), 1), cams->MainCamera());
    }
  }
}

TEST_F(CamManagerTest, WallpaperIsTheMainCameraAtScreenSize) {
  PlaceWorld(48, 80);
  const auto wallpaper = cams->RenderWallpaperImage();
  ASSERT_EQ(wallpaper->Size(), Engine::Vector2Int(48, 80));
  // Red is the nearest quad and hangs under the normal lights, so the wallpaper, unlike the icon
  // and share image, keeps those on.
  EXPECT_EQ(Centre(*wallpaper), kRed);
  ExpectNormalView();
}

TEST_F(CamManagerTest, NoPictureShowsTheNumbersOfTheRockOnScreen) {
  // The rock draws white where its numbers would be written, blue otherwise.
  constexpr const char* vertex =
      "#version 300 es\n"
      "uniform mat4 u_ModelViewProjection;\n"
      "in vec3 a_Position;\n"
      "void main() { gl_Position = u_ModelViewProjection * vec4(a_Position, 1.0); }\n";
  constexpr const char* fragment =
      "#version 300 es\n"
      "precision mediump float;\n"
      "uniform float _NumbersShown;\n"
      "out vec4 o_Color;\n"
      "void main() { o_Color = mix(vec4(0.0, 0.0, 1.0, 1.0), vec4(1.0), _NumbersShown); }\n";
  Engine::Object& rock = *Engine::SceneManager::FindObject("Rock");
  rock.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::make_shared<Engine::Material>(
      Engine::Shader::Compile({.Name = "numbers.vert", .Text = vertex}, {.Name = "numbers.frag", .Text = fragment})));
  RockNumbers& numbers = rock.AddComponent<RockNumbers>();
  numbers.SetShown(true);
  TessaryManager::SetCurrentRock(&rock, nullptr);
  PlaceWorld(500, 1000);

  const struct {
    const char* picture;
    std::function<std::shared_ptr<Engine::Texture>()> render;
  } pictures[] = {{"icon", [&] { return cams->RenderIcon(); }},
                  {"share", [&] { return cams->RenderShareImage(640, true); }},
                  {"wallpaper", [&] { return cams->RenderWallpaperImage(); }}};
  for (const auto& picture : pictures) {
    // The sampled row is 0.3 of half the height above the middle. From 5 units at 41.7 degrees the
    // green quad reaches 0.16 and the rock 0.53 of that half, so the pixel belongs to the rock and
    // is white if its numbers were drawn.
    const auto texture = picture.render();
    // Above the quads in front of it, the rock fills the picture.
    EXPECT_EQ(texture->GetPixel(texture->Width() / 2, texture->Height() * 13 / 20), kBlue) << picture.picture;
    EXPECT_TRUE(numbers.Shown()) << "the screen shows them again after the " << picture.picture;
  }
  // The rock was registered through a static call, so it is taken out before teardown, and later
  // tests do not find a rock of this scene.
  TessaryManager::SetCurrentRock(nullptr, nullptr);
}

}  // namespace
}  // namespace Tessary
