/*
 * Checks the two-layer parallax background on its real template and the data of the collections in
 * the content folder. A rotation set on the manager is a target: a new background takes it at
 * once, while later changes are eased in frame by frame, and a layer's offset is the rotation
 * times its speed. The canvas normally draws behind the main camera, and SwitchMode lends it to
 * another one. Most checks read the layers' rotation and local positions, so they depend on frames
 * being stepped between setting and reading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/rocks/themed_background.h"
#include "data/rocks/themed_rock_collection.h"
#include "engine/assets/assets.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/backgrounds/background_manager.h"
#include "game/backgrounds/painting_background.h"
#include "game/game_registration.h"
#include "game/tessary_manager.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"
#include "support/source_tree.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

using Engine::Vector2;

/// The shipped background template under its own canvas, with a game controller for the state and a main camera.
class BackgroundTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    RegisterGameComponents(Engine::TypeRegistry::Instance());
    Engine::Assets::SetRoot(SourceTree() / "content");
    store = std::make_unique<Platform::SettingsStore>(files, folder / "settings.json");
    Kelvorin::SDK::KelvorinPrefs::UseStore(store.get());
    camera = &Engine::Object::Create("Main Camera").AddComponent<Engine::Camera>();
    game = &Engine::Object::Create("TessaryManager").AddComponent<TessaryManager>();
    // The component types must be registered and the asset root set by now, because the template
    // is read from that root and its components are created by type name.
    root = &Engine::SceneReader::ReadTemplate("templates/backgrounds/background", nullptr);
    manager = BackgroundManager::Instance();
    // A failed ASSERT in SetUp keeps the test body from running, so the tests use `manager` and
    // `layers` without checking them again.
    ASSERT_NE(manager, nullptr);
    layers = manager->Current.Get();
    ASSERT_NE(layers, nullptr);
  }
  void TearDown() override {
    // The factor is static and would otherwise carry a changed value into the next test.
    BackgroundManager::EaseFactor = 3;
    // The scene's objects go while prefs and assets are still set up. The prefs then drop their
    // raw pointer to the store before the fixture destroys it.
    Engine::SceneManager::Reset();
    Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
    Engine::Assets::Reset();
    ScreenTest::TearDown();
  }

  // The near and far speeds differ, 2 against 0.5, so a layer that used the other's speed would
  // land in the wrong place. The near colour has four different channels, so swapped ones would
  // show.
  static std::shared_ptr<ThemedBackground> Made(bool farIgnoresSpeed) {
    auto background = std::make_shared<ThemedBackground>();
    background->ParallaxNearSpeed = 2;
    background->ParallaxFarSpeed = 0.5F;
    background->FarSprite.IgnoreSpeed = farIgnoresSpeed;
    background->FarSprite.Factor = 2;
    background->NearSprite.Color = Engine::Color(0.2F, 0.4F, 0.6F, 0.8F);
    return background;
  }
  Vector2 FarAt() const { return Vector2(layers->Far->GetTransform().LocalPosition()); }
  Vector2 NearAt() const { return Vector2(layers->Near->GetTransform().LocalPosition()); }

  ScratchFolder folder;
  Platform::FileSystem files;
  std::unique_ptr<Platform::SettingsStore> store;
  Engine::Camera* camera = nullptr;
  TessaryManager* game = nullptr;
  Engine::Object* root = nullptr;
  BackgroundManager* manager = nullptr;
  PaintingBackground* layers = nullptr;
};

TEST_F(BackgroundTest, TheTemplateFindsItsLayersAndDrawsBehindTheMainCamerasWorld) {
  EXPECT_NE(layers->Far.Get(), nullptr);
  EXPECT_NE(layers->Near.Get(), nullptr);
  EXPECT_NE(layers->Overlay.Get(), nullptr);
  EXPECT_FLOAT_EQ(manager->Canvas->GetComponent<Engine::CanvasScaler>()->MatchWidthOrHeight(), 1);
  Frame();
  EXPECT_EQ(manager->Canvas->BackdropCamera.Get(), camera);
  EXPECT_TRUE(manager->Canvas->IsBackdrop());
}

TEST_F(BackgroundTest, ANewBackgroundStandsAtTheTargetRotationAtOnceWithItsOwnSpeeds) {
  struct Case {
    bool farIgnoresSpeed;
    Vector2 far;
  };
  // Rotation (2, -1) times the far speed 0.5 gives (1, -0.5). With the speed ignored the far layer
  // stands at (4, -2), level with the near one. No frame passes between the calls and the checks,
  // so easing cannot have helped.
  for (const Case& c : {Case{false, {1, -0.5F}}, Case{true, {4, -2}}}) {
    manager->SetRotation({2, -1});
    manager->ChangeBackground(Made(c.farIgnoresSpeed));
    EXPECT_EQ(FarAt(), c.far) << c.farIgnoresSpeed;
    EXPECT_EQ(NearAt(), Vector2(4, -2)) << c.farIgnoresSpeed;
    EXPECT_EQ(layers->Rotation(), Vector2(2, -1));
    EXPECT_FLOAT_EQ(layers->Far->PixelsPerUnitMultiplier(), 2);
    EXPECT_EQ(layers->Near->Color(), Engine::Color(0.2F, 0.4F, 0.6F, 0.8F));
    // No picture: the layer is a block of its colour, which the data makes clear where it should show nothing.
    EXPECT_TRUE(layers->Near->Sprite().Empty());
  }
}

TEST_F(BackgroundTest, LayersEaseTowardTheTurnOnlyWhileARockIsPaintedOrShown) {
  // The background is changed while the rotation is still zero. Set the other way round, the
  // layers would jump straight to 10 and leave nothing to ease.
  manager->ChangeBackground(Made(false));
  manager->SetRotation({10, 0});
  game->SetState(GameState::Tabs);
  Advance(0.5);
  EXPECT_EQ(layers->Rotation(), Vector2(0, 0)) << "the menu leaves the layers still";

  game->SetState(GameState::Create);
  Advance(1);
  // With a factor of 3 the layers come to about 10 * (1 - 0.05) = 9.5 after one second.
  const float eased = layers->Rotation().x;
  EXPECT_GT(eased, 8) << "about 1 - e^-3 of the way after a second";
  EXPECT_LT(eased, 10);
  EXPECT_FLOAT_EQ(NearAt().x, 2 * eased);

  // This moves the target from 10 to just beside the layers. The state is still Create, so it is
  // the small difference, not the state, that keeps them still.
  manager->SetRotation(layers->Rotation() + Vector2(0.00005F, 0));
  const Vector2 before = layers->Rotation();
  Frame();
  EXPECT_EQ(layers->Rotation(), before) << "a difference of 0.0001 or less is left alone";
}

TEST_F(BackgroundTest, TheShareCameraBorrowsTheCanvasAndGivesItBack) {
  // After a frame the canvas has the main camera, which SwitchMode then returns as the one it
  // replaced. The caller needs that return value to give the canvas back later.
  Frame();
  Engine::Camera& share = Engine::Object::Create("ShareCamera").AddComponent<Engine::Camera>();
  EXPECT_EQ(manager->SwitchMode(&share, 1.25F), camera);
  EXPECT_EQ(manager->Canvas->BackdropCamera.Get(), &share);
  EXPECT_EQ(manager->GetTransform().LocalScale(), Engine::Vector3(1.25F));
  EXPECT_EQ(manager->SwitchMode(camera, 1), &share);
  Frame();
  EXPECT_EQ(manager->Canvas->BackdropCamera.Get(), camera) << "a camera given back is kept";
}

TEST_F(BackgroundTest, EveryCollectionHasItsOwnBackgroundWithPicturesThatShip) {
  int collections = 0;
  for (const auto& folder : std::filesystem::directory_iterator(SourceTree() / "content/rocks")) {
    // Folders without a collection file are not collections and are passed over.
    if (!std::filesystem::exists(folder.path() / "collection.json")) continue;
    ++collections;
    const std::string path = "rocks/" + folder.path().filename().string() + "/collection.json";
    const auto collection = Engine::Assets::Load<ThemedRockCollection>(path);
    ASSERT_NE(collection, nullptr) << path;
    ASSERT_NE(collection->Background, nullptr) << path;
    const ThemedBackground& background = *collection->Background;
    EXPECT_EQ(background.Id(), folder.path().filename().string());
    for (const std::string& picture :
         {background.FarSprite.Image, background.NearSprite.Image, background.Overlay.Image})
      EXPECT_TRUE(Engine::Assets::Exists(picture)) << path << ": " << picture;
    EXPECT_NE(background.FarSprite.Image, background.NearSprite.Image);
  }
  // Without this the test would pass on a scan that found no collection at all.
  EXPECT_GT(collections, 0);
}

}  // namespace
}  // namespace Tessary::Testing
