#include <gtest/gtest.h>

#include <vector>

#include "data/rocks/themed_rock_collection.h"
#include "engine/app/scene_step.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "painting/stage/world_transform_manager.h"
#include "tools/capture/rock_default_icon_capture.h"
#include "tools/validation/validation_fixture.h"

namespace Tessary::Testing {
namespace {

/// The icon stage of the development scene, with the capture's events recorded in order.
class IconCaptureTest : public ValidationTest {
 protected:
  IconCaptureTest() {
    // The camera manager reads the world's scale factor when it wakes; the world is never placed here.
    Engine::Object& world = Engine::Object::Create("World");
    world.AddComponent<WorldTransformManager>().SetEnabled(false);
    Engine::SceneManager::KeepAcrossLoads(world);
    Engine::SceneLoader::Load("IconCapture");
    capture = Engine::SceneManager::Active().FindObject("IconCapture")->GetComponent<RockDefaultIconCapture>();
    capture->CaptureStarted.AddListener([this](int count) { events.push_back("started " + std::to_string(count)); });
    capture->IconCaptured.AddListener([this](IconCaptureEventArgs captured) {
      events.push_back("icon " + captured.RockData->PrefabId());
      EXPECT_EQ(captured.Icon, capture->Icons.back());
    });
    capture->CaptureFinished.AddListener([this] { events.push_back("finished"); });
  }

  /// Frames until the capture ends, at most `limit`.
  void RunCapture(int limit = 120) {
    capture->CaptureIcons();
    for (int frame = 0; frame < limit && capture->IsCapturing(); ++frame) Engine::StepScene(1.0 / 60);
  }
  /// The active flags of the scene's root objects, in order.
  static std::vector<bool> RootFlags() {
    std::vector<bool> flags;
    for (const auto& root : Engine::SceneManager::Active().Roots()) flags.push_back(root->ActiveSelf());
    return flags;
  }
  static std::shared_ptr<ThemedRockCollection> Collection(std::vector<std::string> ids) {
    auto collection = std::make_shared<ThemedRockCollection>();
    for (std::string& id : ids) {
      auto rock = std::make_shared<RockData>();
      rock->_prefabId = std::move(id);
      collection->_rocks.push_back(rock);
    }
    return collection;
  }

  /// The error lines logged so far, for a failure's message.
  std::string Errors() const {
    std::string errors;
    for (const std::string& line : logLines)
      if (line.find("rror") != std::string::npos) errors += line + "\n";
    return errors;
  }

  RockDefaultIconCapture* capture = nullptr;
  std::vector<std::string> events;
};

TEST_F(IconCaptureTest, AnEmptyCollectionStartsWithNoRocksAndFinishes) {
  const std::vector<bool> before = RootFlags();
  capture->TargetCollection = Collection({});
  RunCapture();
  EXPECT_EQ(events, (std::vector<std::string>{"started 0", "finished"}));
  EXPECT_TRUE(capture->Icons.empty());
  EXPECT_EQ(RootFlags(), before) << "the scene is switched back on as it was";
}

TEST_F(IconCaptureTest, RendersEachRockUnpaintedOnAClearBackgroundAndRestoresTheScene) {
  const std::vector<bool> before = RootFlags();
  capture->TargetCollection = Collection({"Owl", "Fox"});
  RunCapture();
  ASSERT_EQ(events, (std::vector<std::string>{"started 2", "icon Owl", "icon Fox", "finished"})) << Errors();
  ASSERT_EQ(capture->Icons.size(), 2u);
  for (const auto& icon : capture->Icons) {
    ASSERT_TRUE(icon->HasPixels());
    EXPECT_EQ(icon->GetPixel(0, 0).a, 0) << "the corner is clear";
    const Engine::Color32 middle = icon->GetPixel(icon->Width() / 2, icon->Height() / 2);
    EXPECT_EQ(middle.a, 255) << "the rock fills the middle";
  }
  EXPECT_EQ(RootFlags(), before);
  // The copies stay below the capture, switched off.
  const Engine::Transform& holder = capture->GetTransform();
  ASSERT_EQ(holder.ChildCount(), 2);
  for (int i = 0; i < holder.ChildCount(); ++i) EXPECT_FALSE(holder.Child(i).GetObject().ActiveSelf());

  // A second capture makes a new list and leaves the scene as it found it.
  capture->TargetCollection = Collection({"Frog"});
  events.clear();
  RunCapture();
  EXPECT_EQ(events, (std::vector<std::string>{"started 1", "icon Frog", "finished"}));
  EXPECT_EQ(capture->Icons.size(), 1u);
  EXPECT_EQ(RootFlags(), before);
}

}  // namespace
}  // namespace Tessary::Testing
