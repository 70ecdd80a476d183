/*
 * Drives the tween animation component and its fade, scale and audio helpers by stepping the scene
 * by hand, so timing is exact and needs no real clock. Animated builds a panel whose start and
 * completion events are recorded in a shared list, and the tests step frames of 0.0625 seconds and
 * look at the state between them. Providers such as the fade and the scale sit on the same object
 * as the animation and are started by it. The tween system and the app hooks are global, so the
 * fixture clears them around each test.
 */
#include "foundation/animation/ui_tween_animation.h"

#include <gtest/gtest.h>

#include "engine/app/scene_step.h"
#include "engine/scene/type_registry.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"
#include "foundation/animation/animation_utils.h"
#include "foundation/animation/fade_animation.h"
#include "foundation/animation/scale_animation.h"
#include "foundation/foundation_fixture.h"
#include "foundation/hooks/app_hooks.h"

namespace Kelvorin {
namespace {

class TweenAnimationTest : public Testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    Engine::RegisterUiComponents(Engine::TypeRegistry::Instance());
    // The tween system is shared by the whole process, so tweens left by an earlier test would
    // otherwise advance in this one's steps.
    Engine::TweenSystem::Main().KillAll();
  }
  void TearDown() override {
    Engine::TweenSystem::Main().KillAll();
    AppHooks::Reset();
    FoundationTest::TearDown();
  }
  /// A frame of the loop, tweens included.
  void Step(double seconds = 0.0625) { Engine::StepScene(seconds); }
  UITweenAnimation& Animated(float duration) {
    auto& animation = Engine::Object::Create("Panel", nullptr, true).AddComponent<UITweenAnimation>();
    animation.Duration = duration;
    animation.AnimationStarting.AddListener([this] { events.push_back("starting"); });
    animation.AnimationComplete.AddListener([this] { events.push_back("complete"); });
    return animation;
  }
  std::vector<std::string> events;
};

// At 0.0625 seconds a step, 0.25 seconds pass in four steps, yet the animation completes on the
// fifth. A start while running is refused and raises no second event; after completion the same
// component can start again.
TEST_F(TweenAnimationTest, RunsForTheDurationAndOneFrameEvenWithoutProviders) {
  UITweenAnimation& animation = Animated(0.25F);
  EXPECT_TRUE(animation.StartAnimation());
  EXPECT_FALSE(animation.StartAnimation());
  EXPECT_TRUE(animation.IsRunning());
  EXPECT_EQ(events, std::vector<std::string>{"starting"});
  for (int frame = 0; frame < 4; ++frame) Step();  // the duration has passed
  EXPECT_TRUE(animation.IsRunning());
  Step();
  EXPECT_FALSE(animation.IsRunning());
  EXPECT_EQ(events, (std::vector<std::string>{"starting", "complete"}));
  EXPECT_TRUE(animation.StartAnimation());
}

TEST_F(TweenAnimationTest, FadeInStartsInvisibleAndALongerTweenOutlivesTheAnimation) {
  UITweenAnimation& animation = Animated(0.125F);
  Engine::Object& object = animation.GetObject();
  auto& group = object.AddComponent<Engine::CanvasGroup>();
  auto& fade = object.AddComponent<FadeAnimation>();
  // Adding the fade is enough to make the group invisible, before the animation starts.
  EXPECT_EQ(group.Alpha(), 0);
  fade.Ease = Engine::Ease::Linear;
  animation.Duration = 0.125F;
  animation.StartAnimation();
  Step();
  EXPECT_GT(group.Alpha(), 0);
  Step();
  Step();
  EXPECT_FALSE(animation.IsRunning());
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
}

/// A provider that takes twice the time it is given.
class SlowProvider : public Engine::ComponentOf<SlowProvider>, public IAnimationProvider {
 public:
  bool Running = false;
  Engine::Routine PerformAnimation(float duration) override {
    Running = true;
    // Twice the given 0.125 seconds is four steps, while the animation itself is over after three,
    // so the flag is still set when completion is raised.
    co_await Engine::WaitForSeconds{2 * duration};
    Running = false;
  }
};

TEST_F(TweenAnimationTest, CompletionDoesNotWaitForProviders) {
  UITweenAnimation& animation = Animated(0.125F);
  auto& slow = animation.GetObject().AddComponent<SlowProvider>();
  bool runningAtCompletion = false;
  animation.AnimationComplete.AddListener([&] { runningAtCompletion = slow.Running; });
  animation.StartAnimation();
  for (int frame = 0; frame < 3; ++frame) Step();
  EXPECT_FALSE(animation.IsRunning());
  EXPECT_TRUE(runningAtCompletion);
}

TEST_F(TweenAnimationTest, ScaleTouchesOnlyTheFlaggedAxes) {
  UITweenAnimation& animation = Animated(0.125F);
  Engine::Transform& transform = animation.GetTransform();
  transform.SetLocalScale({1, 2, 3});
  auto& scale = animation.GetObject().AddComponent<ScaleAnimation>();
  scale.Target = {5, 5, 5};
  // With just X flagged, the scale goes from (1, 2, 3) to (5, 2, 3), although Target holds 5 on
  // all axes.
  scale.Components = VectorComponents::X;
  animation.StartAnimation();
  Step();
  Step();
  Step();
  EXPECT_EQ(transform.LocalScale(), Engine::Vector3(5, 2, 3));
}

TEST_F(TweenAnimationTest, AnimationUtilsPlaysOnlyWhatIsThere) {
  auto& utils = Engine::Object::Create("Box").AddComponent<AnimationUtils>();
  // The list holds one null entry, so index 0 meets a null source, 1 is past the end and -1 is
  // before the start. All three calls must pass quietly.
  utils.audioSources.push_back(nullptr);
  utils.PlayAudio(0);
  utils.PlayAudio(1);
  utils.PlayAudio(-1);
  std::vector<std::string> sounds;
  AppHooks::Installed().PlaySound = [&](std::string_view name) { sounds.emplace_back(name); };
  utils.PlayAudioFromManager("Pop");
  EXPECT_EQ(sounds, std::vector<std::string>{"Pop"});
  int disabled = 0;
  utils.DisableAction = [&] { ++disabled; };
  utils.Disable();
  EXPECT_FALSE(utils.GetObject().ActiveSelf());
  EXPECT_EQ(disabled, 1);
}

}  // namespace
}  // namespace Kelvorin
