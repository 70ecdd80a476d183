/*
 * Checks how points on the screen become places in the world, and how the world object is scaled
 * and moved to fit the UI. The fixture gives a known camera and screen, so expected positions
 * follow from simple trigonometry in WorldY. The tests go from the bare conversion of a rectangle,
 * through a component that repeats it each frame, to the manager that places the world between two
 * markers. The last test drives that manager through game states and play menu events instead of
 * calling it directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_fixture.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/ui_screen.h"
#include "game/tessary_manager.h"
#include "painting/stage/calculate_ui_world_position.h"
#include "painting/stage/ui_world_ray.h"
#include "painting/stage/world_transform_manager.h"
#include "ui/play/play_area.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

using Engine::Vector2;
using Engine::Vector3;

/// A 600 x 1000 screen with an overlay canvas and a main camera at (0, 3, -10) with a 60 degree field of view, so
/// that the plane z = 0 spans 10 * tan(30 degrees) above and below y = 3.
class WorldPlacementTest : public Engine::Testing::SceneTest {
 protected:
  // About 5.77, so the visible heights at z = 0 run from -2.77 to 8.77.
  static inline const float kHalfHeight = 10 * std::tan(Engine::kPi / 6);

  void SetUp() override {
    Engine::RegisterUiComponents(Engine::TypeRegistry::Instance());
    SceneTest::SetUp();
    Engine::Object& cameraObject = Engine::Object::Create("MainCamera");
    cameraObject.GetTransform().SetPosition({0, 3, -10});
    camera = &cameraObject.AddComponent<Engine::Camera>();
    camera->IsMain = true;
    Engine::Object& canvasObject = Engine::Object::Create("Canvas", nullptr, true);
    canvas = &canvasObject.AddComponent<Engine::Canvas>();
    SetScreen(600, 1000);
  }

  void SetScreen(int width, int height) {
    // The game size, the UI size and the canvas must agree, or a marker's fraction would no longer
    // match the camera's view.
    Engine::Screen::SetGameSize(width, height);
    Engine::UiScreen::Set(Vector2(static_cast<float>(width), static_cast<float>(height)));
    canvas->FitToScreen();
  }

  /// A 100 x 40 rectangle centred at this fraction of the screen.
  Engine::RectTransform& Marker(Vector2 at) {
    auto& rect = static_cast<Engine::RectTransform&>(
        Engine::Object::Create("Marker", &canvas->GetTransform(), true).GetTransform());
    rect.SetAnchors(at, at);
    rect.SetSizeDelta({100, 40});
    return rect;
  }

  UILocationMarkers Markers(float top, float bottom) {
    return {.Top = &Marker({0.5F, top}), .Bottom = &Marker({0.5F, bottom})};
  }

  /// World y at depth 0 behind a screen height fraction.
  static float WorldY(float fraction) { return 3 + (fraction * 2 - 1) * kHalfHeight; }

  Engine::Camera* camera = nullptr;
  Engine::Canvas* canvas = nullptr;
};

TEST_F(WorldPlacementTest, UIPositionIsTheWorldPointBehindTheRectangleCentre) {
  Engine::RectTransform& rect = Marker({0.75F, 0.75F});
  const Vector3 behind = CalculateUIWorldPosition::Perform(rect);
  // 0.75 is halfway from the middle to the edge. Sideways that is 0.5 * 5.77 * 0.6 = 1.73, where
  // 0.6 is the screen's width over its height; upwards it is 3 + 0.5 * 5.77 = 5.89.
  EXPECT_NEAR(behind.x, 0.5F * kHalfHeight * 0.6F, 1e-4);
  EXPECT_NEAR(behind.y, WorldY(0.75F), 1e-4);
  EXPECT_NEAR(behind.z, 0, 1e-4);

  // Another camera, nearer: depth 0 is 4 units in front of it.
  Engine::Object& other = Engine::Object::Create("Other");
  other.GetTransform().SetPosition({1, 0, -4});
  const Vector3 near = CalculateUIWorldPosition::Perform(rect, other.AddComponent<Engine::Camera>());
  // This camera keeps the same 60 degree angle, so at 4 units half the view is 2.31 high. The same
  // rectangle now gives x = 1 + 0.5 * 2.31 * 0.6 = 1.69 and y = 1.15.
  const float halfHeight = 4 * std::tan(Engine::kPi / 6);
  EXPECT_NEAR(near.x, 1 + 0.5F * halfHeight * 0.6F, 1e-4);
  EXPECT_NEAR(near.y, 0.5F * halfHeight, 1e-4);
  EXPECT_NEAR(near.z, 0, 1e-4);

  // The centre is the mean of the two world heights. Both pairs average to the fraction 0.625,
  // which lies at 3 + 0.25 * 5.77 = 4.44.
  EXPECT_NEAR(Markers(0.75F, 0.5F).GetCenterY(), (WorldY(0.75F) + WorldY(0.5F)) / 2, 1e-4);
  EXPECT_NEAR(Markers(1, 0.25F).GetCenterY(), (WorldY(1) + WorldY(0.25F)) / 2, 1e-4);
}

TEST_F(WorldPlacementTest, UIWorldRayKeepsItsTargetBehindTheRectangle) {
  Engine::RectTransform& rect = Marker({0.75F, 0.75F});
  auto& ray = rect.GetObject().AddComponent<UIWorldRay>();
  Engine::Object& target = Engine::Object::Create("Target");
  ray.Target = &target.GetTransform();
  Frame();
  EXPECT_NEAR(ray.ScreenPosition.x, 450, 1e-3);
  EXPECT_NEAR(ray.ScreenPosition.y, 750, 1e-3);
  // The third component is the distance from the camera at z = -10 to depth 0, not a screen
  // coordinate.
  EXPECT_EQ(ray.ScreenPosition.z, 10);
  EXPECT_EQ(target.GetTransform().Position(), ray.WorldPosition);
  EXPECT_NEAR(ray.WorldPosition.y, WorldY(0.75F), 1e-4);

  rect.SetAnchors({0.5F, 0.5F}, {0.5F, 0.5F});
  Frame();
  EXPECT_NEAR(target.GetTransform().Position().x, 0, 1e-4);
  EXPECT_NEAR(target.GetTransform().Position().y, 3, 1e-4);
}

TEST_F(WorldPlacementTest, RatioFactorFollowsTheScreenShape) {
  auto& world = Engine::Object::Create("World").AddComponent<WorldTransformManager>();
  world.Ratio = {.WideMultiplier = 2, .TabletRatio = 0.9F, .Iphone4Ratio = 0.95F};
  EXPECT_EQ(world.RatioFactor(), 1);
  const UILocationMarkers markers = Markers(0.75F, 0.5F);

  // The rows sit on both sides of each boundary. Below 0.55 the factor is ratio / 0.6; from 0.55
  // it is also multiplied by WideMultiplier, so 0.5499 gives 0.92 but 0.55 gives 1.83. From 0.6 to
  // 0.7 inclusive it is Iphone4Ratio, and above that TabletRatio.
  const struct {
    int width, height;
    float factor;
  } shapes[] = {
      {500, 1000, 0.5F / 0.6F},
      {5499, 10000, 0.5499F / 0.6F},
      {550, 1000, 0.55F / 0.6F * 2},
      {599, 1000, 0.599F / 0.6F * 2},
      {600, 1000, 0.95F},
      {700, 1000, 0.95F},
      {7001, 10000, 0.9F},
      {1000, 1000, 0.9F},
  };
  for (const auto& shape : shapes) {
    SetScreen(shape.width, shape.height);
    world.UpdateWorld(markers);
    const std::string at = std::to_string(shape.width) + " x " + std::to_string(shape.height);
    EXPECT_FLOAT_EQ(world.CurrentRatio(), static_cast<float>(shape.width) / static_cast<float>(shape.height)) << at;
    EXPECT_FLOAT_EQ(world.RatioFactor(), shape.factor) << at;
    EXPECT_EQ(world.GetTransform().LocalScale(), Vector3(world.RatioFactor())) << at;
    // The height is the same for every shape, because the vertical field of view is fixed and the
    // markers are placed by fractions.
    EXPECT_NEAR(world.GetTransform().Position().y, (WorldY(0.75F) + WorldY(0.5F)) / 2, 1e-4) << at;
  }
}

TEST_F(WorldPlacementTest, WorldMovesOneFrameAfterCreateEditAndPlayControls) {
  auto& game = Engine::Object::Create("Game").AddComponent<TessaryManager>();
  auto& play = Engine::Object::Create("Play").AddComponent<PlayArea>();
  Engine::Object::Create("UI").AddComponent<TessaryUI>().Play = &play;
  auto& world = Engine::Object::Create("World").AddComponent<WorldTransformManager>();
  // Each pair has top and bottom at one fraction of its own, so the world's height alone tells
  // which pair was used.
  world.CreatePaintByNumbers = Markers(0.9F, 0.9F);
  world.CreateFreePaint = Markers(0.7F, 0.7F);
  world.PlayAreaContinue = Markers(0.3F, 0.3F);
  world.PlayAreaShare = Markers(0.1F, 0.1F);
  world.MainMenu = Markers(0.5F, 0.5F);
  // Lets the components start before the first state change or menu event is sent.
  Frame();
  const auto worldY = [&] { return world.GetTransform().Position().y; };

  const struct {
    std::function<void()> cause;
    float fraction;
  } steps[] = {
      {[&] { TessaryManager::SetGameMode(GameMode::PaintByNumbers), game.SetState(GameState::Create); }, 0.9F},
      {[&] { TessaryManager::SetGameMode(GameMode::FreePaint), game.SetState(GameState::Edit); }, 0.7F},
      {[&] { play.PlayMenuActivated.Invoke(PlayMenuMode::ContinuePanel); }, 0.3F},
      {[&] { play.PlayMenuActivated.Invoke(PlayMenuMode::SharePanel); }, 0.1F},
      {[&] { TessaryManager::SetGameMode(GameMode::PaintByNumbers), game.SetState(GameState::Play); }, 0.1F},
  };
  for (const auto& step : steps) {
    const float before = worldY();
    step.cause();
    // The cause alone must not move the world yet; the new place is taken in the following frame.
    EXPECT_EQ(worldY(), before) << step.fraction;
    Frame();
    EXPECT_NEAR(worldY(), WorldY(step.fraction), 1e-4) << step.fraction;
  }
  // The mode is set through a static call, so it is put back for the tests that run after this
  // one.
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
}

}  // namespace
}  // namespace Tessary
