// The older loading overlay, splash overlay and scene switch, over scenes written for each test.
#include "game/legacy/loader.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_reader_fixture.h"
#include "engine/ui/canvas_group.h"
#include "game/app/app_manager.h"
#include "game/legacy/splash_overlay.h"
#include "platform/log.h"

namespace Tessary::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Runs the loader, splash and scene swap frame by frame against small scenes. Log lines are sorted
// into `errors` and `lines`, because a failed load is reported through the log. A frame here lasts
// 1/60 s, which the frame counts in the tests rely on.
class LegacyLoadingTest : public Engine::Testing::ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    // The ready flag is static. It is cleared at both ends so that a test which sets it cannot let
    // another test's loader skip its wait.
    AppManager::SetIsReady(false);
    // The file names are lower case while the tests ask for "Extra", so a scene name is matched to
    // its file without regard to that capital.
    content.Write("scenes/extra.json", R"({"objects": [{"name": "ExtraRoot"}]})");
    content.Write("scenes/quabble.json", R"({"objects": [{"name": "QuabbleRoot"}]})");
    Platform::Log::SetSink([this](Platform::Log::Level level, std::string_view line) {
      (level == Platform::Log::Level::Error ? errors : lines).push_back(std::string(line));
    });
  }
  void TearDown() override {
    // The sink captures `this` and must be gone before the fixture is.
    Platform::Log::SetSink({});
    AppManager::SetIsReady(false);
    ContentTest::TearDown();
  }

  /// An overlay with its canvas group on a child, a text panel and a logo; the loader is added last, as a scene
  /// would create it with its fields read.
  Loader& MakeLoader(const std::string& scene, bool waitForAppManager) {
    Engine::Object& root = Engine::Object::Create("LoadingOverlay");
    Engine::Object& panel = Engine::Object::Create("Panel", &root.GetTransform());
    overlay = &panel.AddComponent<Engine::CanvasGroup>();
    // The alpha of 0.5 and the text panel's scale of 2 are not resting values, so finding 1 later
    // proves that the loader reset them.
    overlay->SetAlpha(0.5F);
    textPanel = &Engine::Object::Create("TextPanel", &panel.GetTransform()).GetTransform();
    logo = &Engine::Object::Create("Logo", &panel.GetTransform()).GetTransform();
    textPanel->SetLocalScale({2, 2, 2});
    auto loader = std::make_unique<Loader>();
    loader->sceneToLoad = scene;
    loader->waitForAppManager = waitForAppManager;
    loader->fadeDuration = 0.8F;
    Loader& added = static_cast<Loader&>(root.AddComponent(std::move(loader)));
    // The handle turns empty when the loader is destroyed, which a plain reference could not tell.
    handle = &added;
    return added;
  }

  // Gives the share left after `t` seconds of a sine ease-in, from 1 down to 0; the expression
  // reduces to a cosine. For 0.2 of 0.8 s it is cos(22.5°), about 0.92, and for 0.2 of 0.24 s
  // cos(75°), about 0.26. Without the limit of 1 the cosine would turn negative past the end.
  static float SineIn(float t, float duration) {
    return 1 - (1 - std::cos(std::min(t / duration, 1.0F) * std::numbers::pi_v<float> / 2));
  }

  Engine::CanvasGroup* overlay = nullptr;
  Engine::Transform* textPanel = nullptr;
  Engine::Transform* logo = nullptr;
  Engine::Handle<Loader> handle;
  std::vector<std::string> lines, errors;
};

TEST_F(LegacyLoadingTest, AddsTheSceneWaitsForTheAppThenFadesAndFoldsAway) {
  Engine::Scene& before = Engine::SceneManager::Active();
  Loader& loader = MakeLoader("Extra", /*waitForAppManager=*/true);
  EXPECT_EQ(loader.CanvasGroup.Get(), overlay);
  EXPECT_FLOAT_EQ(overlay->Alpha(), 1);
  EXPECT_EQ(textPanel->LocalScale(), Engine::Vector3(1));
  EXPECT_EQ(loader.state, Loader::State::LOADING);

  Frame();
  EXPECT_NE(Engine::SceneManager::FindObject("ExtraRoot"), nullptr);
  EXPECT_EQ(&Engine::SceneManager::Active(), &before) << "the scene is added beside the others";
  EXPECT_THAT(lines, Contains("sceneLoaded: Extra"));
  EXPECT_EQ(loader.state, Loader::State::WAIT_APP_MANAGER);
  // Half a second passes with the scene already in, so only the app's flag can be holding the
  // overlay.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(loader.state, Loader::State::WAIT_APP_MANAGER);
  EXPECT_FLOAT_EQ(overlay->Alpha(), 1);

  AppManager::SetIsReady(true);
  Frame();
  EXPECT_EQ(loader.state, Loader::State::FADE_OUT);
  // The frame that entered FADE_OUT left the timer at zero, so twelve more bring it to 12 / 60 =
  // 0.2 s.
  for (int i = 0; i < 12; ++i) Frame();
  // The overlay fades over 0.8 s while the text panel and the logo fold within its first 0.24 s.
  EXPECT_NEAR(loader.timer, 0.2F, 1e-4);
  EXPECT_NEAR(overlay->Alpha(), SineIn(0.2F, 0.8F), 1e-4);
  EXPECT_NEAR(textPanel->LocalScale().y, SineIn(0.2F, 0.24F), 1e-4);
  // Three more frames reach 0.25 s, just past the 0.24 s fold. The fold is on y alone, so x and z
  // stay at 1.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(logo->LocalScale(), Engine::Vector3(1, 0, 1));
  // The remaining 0.55 s take about 33 frames; the limit of 40 keeps a loader that never goes from
  // hanging the test.
  for (int i = 0; i < 40 && handle; ++i) Frame();
  EXPECT_FALSE(handle) << "the loader's object goes at the end of the fade";
  EXPECT_TRUE(errors.empty());
}

TEST_F(LegacyLoadingTest, WithoutWaitingTheFadeStartsOnceTheSceneIsIn) {
  Loader& loader = MakeLoader("Extra", /*waitForAppManager=*/false);
  Frame();
  EXPECT_EQ(loader.state, Loader::State::FADE_OUT);
  // Six frames are 0.1 s, so both curves are compared while the overlay is still fading and the
  // panel still folding.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_GT(loader.timer, 0.09F);
  EXPECT_NEAR(overlay->Alpha(), SineIn(loader.timer, 0.8F), 1e-4);
  EXPECT_NEAR(textPanel->LocalScale().y, SineIn(loader.timer, 0.24F), 1e-4);
}

TEST_F(LegacyLoadingTest, AMissingOrUnloadableSceneLeavesTheOverlayLoading) {
  const struct {
    const char* scene;
    const char* error;
  } cases[] = {{"", "Missing sceneToLoad"}, {"NoSuchScene", "cannot load scene NoSuchScene"}};
  for (const auto& c : cases) {
    errors.clear();
    // With the app ready and no wait asked for, only the failed load can keep the loader in
    // LOADING.
    AppManager::SetIsReady(true);
    Loader& loader = MakeLoader(c.scene, /*waitForAppManager=*/false);
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_TRUE(handle) << c.scene;
    EXPECT_EQ(loader.state, Loader::State::LOADING) << c.scene;
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1) << c.scene;
    ASSERT_FALSE(errors.empty()) << c.scene;
    EXPECT_THAT(errors.front(), HasSubstr(c.error));
    // The failed loader never removes itself, so it is destroyed here, and the frame lets that
    // take effect before the next case builds its overlay.
    Engine::Object::Destroy(loader.GetObject());
    Frame();
  }
}

TEST_F(LegacyLoadingTest, SplashFadesAlongItsCurveAndSwitchesOff) {
  Engine::Object& root = Engine::Object::Create("Splash");
  Engine::Object& panel = Engine::Object::Create("Panel", &root.GetTransform());
  auto& group = panel.AddComponent<Engine::CanvasGroup>();
  // Switched off before the splash is added, so the search for the canvas group has to include
  // inactive children.
  panel.SetActive(false);
  auto& splash = root.AddComponent<SplashOverlay>();
  EXPECT_EQ(SplashOverlay::Instance(), &splash);
  EXPECT_EQ(splash.canvasGroup.Get(), &group) << "found though inactive";
  // Alpha is the square of what is left of the fade.
  splash.easing = Engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}});
  splash.duration = 0.5F;

  splash.Show();
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
  splash.FadeOut();
  // Fifteen frames are half of the 0.5 s fade, where the curve gives 0.5 squared, 0.25; a linear
  // fade would stand at 0.5.
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_NEAR(group.Alpha(), splash.easing.Evaluate(0.5F), 1e-4);
  EXPECT_TRUE(root.ActiveSelf());
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_FALSE(root.ActiveSelf());
  EXPECT_FALSE(splash.isFading);
}

TEST_F(LegacyLoadingTest, SceneSwapReplacesEveryOpenSceneTwoFramesLater) {
  // A second scene is opened beside the first, so the swap has more than one to close.
  Engine::SceneLoader::Load("Extra", Engine::LoadSceneMode::Additive);
  Engine::Object::Create("Swapper").AddComponent<SceneSwap>();
  Engine::SceneManager::KeepAcrossLoads(Engine::Object::Create("Kept"));
  // After two frames the new scene must not be there yet; two more leave room for the load and the
  // removal of the old scenes. The kept object alone outlives them.
  Frame();
  Frame();
  EXPECT_EQ(Engine::SceneManager::FindObject("QuabbleRoot"), nullptr);
  Frame();
  Frame();
  EXPECT_NE(Engine::SceneManager::FindObject("QuabbleRoot"), nullptr);
  EXPECT_EQ(Engine::SceneManager::FindObject("ExtraRoot"), nullptr);
  EXPECT_EQ(Engine::SceneManager::FindObject("Swapper"), nullptr);
  EXPECT_NE(Engine::SceneManager::FindObject("Kept"), nullptr);
  EXPECT_EQ(Engine::SceneManager::Active().Name(), "quabble");
}

}  // namespace
}  // namespace Tessary::Testing
