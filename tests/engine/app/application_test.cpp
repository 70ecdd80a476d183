/*
 * Drives a headless application on a manual clock, by single frames or through its own loop, and
 * checks when it counts as in the background and when its draw passes run. Events are pushed into
 * the application's queue and take effect once a frame has run. The scene manager is shared
 * between tests, so the fixture resets it before and after each one.
 */
#include "engine/app/application.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  ApplicationTest() { SceneManager::Reset(); }
  ~ApplicationTest() override { SceneManager::Reset(); }

  // Must stay declared above the application, whose initialiser uses it: members are built in the
  // order of their declaration.
  Platform::ManualClock clock;
  Application application{{.Headless = true}, clock};

  // Runs one frame right after the push, so the expectations that follow see the event already
  // handled.
  void Deliver(Platform::EventKind kind) {
    application.Events().Push({.Kind = kind});
    application.Frame(1.0 / 60, false);
  }
};

TEST_F(ApplicationTest, OnlyThePlatformsOwnPauseSendsTheGameToTheBackground) {
  // A pause the game raises itself (a full-screen ad) keeps the screen live.
  application.Pause();
  EXPECT_TRUE(application.IsPaused());
  EXPECT_FALSE(application.InBackground());
  application.Resume();

  Deliver(Platform::EventKind::FocusGained);
  Deliver(Platform::EventKind::FocusLost);
  EXPECT_TRUE(application.InBackground());
  Deliver(Platform::EventKind::FocusGained);
  EXPECT_FALSE(application.IsPaused());
  EXPECT_FALSE(application.InBackground());

  Deliver(Platform::EventKind::Minimised);
  EXPECT_TRUE(application.InBackground());
  Deliver(Platform::EventKind::Restored);
  EXPECT_FALSE(application.InBackground());
}

TEST_F(ApplicationTest, TheLoopDrawsNothingWhileInTheBackgroundAndStillSteps) {
  int frames = 0, draws = 0;
  application.AddPass(Application::Phase::BeforeUpdate, [&] {
    if (++frames == 4) application.Quit();
  });
  application.AddPass(Application::Phase::Draw, [&] { ++draws; });
  application.Events().Push({.Kind = Platform::EventKind::FocusGained});
  application.Events().Push({.Kind = Platform::EventKind::Minimised});
  EXPECT_EQ(application.Run(), 0);
  EXPECT_EQ(frames, 4);
  // The first frame takes the minimising; none after it is drawn.
  EXPECT_EQ(draws, 1);
}

TEST_F(ApplicationTest, TheLoopInFrontDrawsAStillScreenOnceAndKeepsStepping) {
  int frames = 0, draws = 0;
  application.AddPass(Application::Phase::BeforeUpdate, [&] {
    if (++frames == 5) application.Quit();
  });
  // Leaves out passes run while the graphics is signing, so the total counts drawn frames alone.
  application.AddPass(Application::Phase::Draw, [&] {
    if (!application.GetGraphics().IsSigning()) ++draws;
  });
  EXPECT_EQ(application.Run(), 0);
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(draws, 1);
}

}  // namespace
}  // namespace Engine
