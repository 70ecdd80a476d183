/*
 * Loads scenes by name, at once, additively and asynchronously, from JSON files in a temporary
 * content root. Each test starts with an active scene that holds "Old" and with "Kept" marked to
 * outlive loads, so looking both up shows what a load replaced. Running Frame() matters: it
 * carries out a waiting asynchronous load and lets a replaced scene go.
 */
#include "engine/scene/scene_loader.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_reader_fixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct SceneLoaderTest : ContentTest {
  void SetUp() override {
    ContentTest::SetUp();
    content.Write("scenes/main.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Label"}]}]})");
    // No component type called "Nope" is registered, so this file is well-formed JSON and fails
    // only when its components are looked up.
    content.Write("scenes/broken.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Nope"}]}]})");
    Object::Create("Old");
    SceneManager::KeepAcrossLoads(Object::Create("Kept"));
  }
};

TEST_F(SceneLoaderTest, NamesMapToSnakeCaseFiles) {
  // A run of capitals is one word up to the capital that starts the next, so "HUDOverlay" gives
  // hud_overlay. A digit stays with the word before it, and a name already in snake case passes
  // unchanged.
  const std::pair<const char*, const char*> names[] = {{"Main", "scenes/main.json"},
                                                       {"LevelSelect", "scenes/level_select.json"},
                                                       {"HUDOverlay", "scenes/hud_overlay.json"},
                                                       {"Level2Intro", "scenes/level2_intro.json"},
                                                       {"level_select", "scenes/level_select.json"}};
  for (auto [name, file] : names) EXPECT_EQ(SceneLoader::FileOf(name), file) << name;
}

TEST_F(SceneLoaderTest, LoadReplacesTheActiveSceneAndKeptObjectsSurvive) {
  Scene& main = SceneLoader::Load("Main");
  EXPECT_EQ(&SceneManager::Active(), &main);
  EXPECT_EQ(main.Name(), "Main");
  ASSERT_NE(main.FindObject("Canvas"), nullptr);
  EXPECT_EQ(SceneManager::FindObject("Old"), nullptr);  // gone at once, freed at the end of the frame
  Frame();
  // The kept scene is listed first, and after the frame the replaced scene is no longer listed.
  EXPECT_THAT(SceneManager::Loaded(), ElementsAre(&SceneManager::Kept(), &main));
  EXPECT_NE(SceneManager::FindObject("Kept"), nullptr);
}

TEST_F(SceneLoaderTest, AdditiveLoadLeavesTheActiveSceneActive) {
  Scene& test = SceneManager::Active();
  Scene& main = SceneLoader::Load("Main", LoadSceneMode::Additive);
  Frame();
  EXPECT_EQ(&SceneManager::Active(), &test);
  EXPECT_THAT(SceneManager::Loaded(), ElementsAre(&SceneManager::Kept(), &test, &main));
  EXPECT_NE(SceneManager::FindObject("Old"), nullptr);
}

TEST_F(SceneLoaderTest, AsyncLoadCompletesOnALaterFrame) {
  auto operation = SceneLoader::LoadAsync("Main");
  int completed = 0;
  operation->Completed.AddListener([&] {
    ++completed;
    // Checked inside the callback, because listeners may rely on the loaded objects being there
    // when Completed fires.
    EXPECT_NE(SceneManager::FindObject("Canvas"), nullptr);
  });
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(SceneManager::FindObject("Canvas"), nullptr);
  Frame();
  ASSERT_TRUE(operation->IsDone());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(operation->GetScene(), &SceneManager::Active());
  EXPECT_EQ(SceneManager::FindObject("Old"), nullptr);
  EXPECT_NE(SceneManager::FindObject("Kept"), nullptr);
  // The Label in main.json sets no text, so its entry ends at the colon. A single entry also shows
  // that it woke once.
  EXPECT_THAT(Label::woken, ElementsAre("Canvas:"));
  Frame();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(SceneManager::Kept().Roots().size(), 1U);  // nothing left behind once no load waits
}

TEST_F(SceneLoaderTest, FailedLoadLeavesTheScenesAsTheyWere) {
  Scene& test = SceneManager::Active();
  EXPECT_THROW(SceneLoader::Load("Broken"), FormatError);
  EXPECT_THROW(SceneLoader::Load("Missing"), FormatError);
  // The synchronous call throws, while the asynchronous one reports the same kind of failure
  // through Error(). It still counts as done, with a null scene, so a caller must check more than
  // IsDone().
  auto operation = SceneLoader::LoadAsync("Broken");
  Frame();
  EXPECT_TRUE(operation->IsDone());
  EXPECT_EQ(operation->GetScene(), nullptr);
  EXPECT_THAT(operation->Error(), HasSubstr("scenes/broken.json: objects/Canvas: unknown component type Nope"));
  EXPECT_EQ(&SceneManager::Active(), &test);
  EXPECT_THAT(SceneManager::Loaded(), ElementsAre(&SceneManager::Kept(), &test));
  // "Old" is still there, so a load that fails must not have begun to take the active scene down.
  EXPECT_NE(SceneManager::FindObject("Old"), nullptr);
}

TEST_F(SceneLoaderTest, InstantiatesTemplatesByPath) {
  content.Write("templates/ui/tag.json", R"({"name": "Tag", "components": [{"type": "Label", "text": "new"}]})");
  Object& holder = *SceneManager::FindObject("Old");
  Object& tag = SceneLoader::InstantiateTemplate("templates/ui/tag", &holder.GetTransform());
  EXPECT_EQ(tag.GetTransform().Parent(), &holder.GetTransform());
  EXPECT_THAT(Label::woken, ElementsAre("Tag:new"));
  // The ".json" ending is optional in a template path. Without a parent the instance becomes the
  // last root of the active scene.
  EXPECT_EQ(&SceneLoader::InstantiateTemplate("templates/ui/tag.json"), SceneManager::Active().Roots().back().get());
}

}  // namespace
}  // namespace Engine::Testing
