/*
 * Starts coroutines on a component and steps frames by hand to check when each one resumes,
 * pauses, stops or fails. StartRoutine runs the body up to its first wait, and each Frame
 * continues those whose wait is over. The routines append to the host's log, so its order shows
 * the path control took.
 */
#include "engine/routines/routine.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_fixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class Host : public ComponentOf<Host> {
 public:
  std::vector<std::string> log;
  // Set from StartRoutine's result, which arrives at the first wait and so before StopsItself
  // resumes and uses it.
  RoutineHandle self;

  Routine Steps(int count) {
    for (int i = 0; i < count; ++i) {
      log.push_back("step" + std::to_string(i));
      co_await WaitForNextFrame{};
    }
    log.push_back("done");
  }
  Routine StopsItself() {
    co_await WaitForNextFrame{};
    log.push_back("before");
    // Stopping does not cut the running body short: it carries on to the next `co_await` and ends
    // there.
    StopRoutine(self);
    log.push_back("after stop");
    co_await WaitForNextFrame{};
    log.push_back("never");
  }
  Routine Outer() {
    log.push_back("outer");
    co_await Steps(2);
    log.push_back("outer done");
  }
  Routine Timed() {
    co_await WaitForSeconds{0.5F};
    log.push_back("half second");
  }
  Routine Throws() {
    co_await WaitForNextFrame{};
    throw ArgumentError("thrown inside");
  }
};

struct RoutineTest : SceneTest {
  Host* host = nullptr;
  void SetUp() override {
    SceneTest::SetUp();
    host = &Object::Create("H").AddComponent<Host>();
  }
};

TEST_F(RoutineTest, StartRunsAtOnceUpToFirstWait) {
  host->StartRoutine(host->Steps(2));
  EXPECT_THAT(host->log, ElementsAre("step0"));
  Frame();
  Frame();
  EXPECT_THAT(host->log, ElementsAre("step0", "step1", "done"));
}

TEST_F(RoutineTest, StoppedFromInsideEndsAtItsNextWait) {
  host->self = host->StartRoutine(host->StopsItself());
  Frame();
  EXPECT_THAT(host->log, ElementsAre("before", "after stop"));
  EXPECT_FALSE(host->self.IsRunning());
  EXPECT_EQ(RoutineRunner::Count(), 0u);
}

TEST_F(RoutineTest, NestedRoutineResumesItsCaller) {
  host->StartRoutine(host->Outer());
  // More frames than the two waits need, so the test does not fix the frame in which the caller
  // resumes.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_THAT(host->log, ElementsAre("outer", "step0", "step1", "done", "outer done"));
}

TEST_F(RoutineTest, GameSecondsStandStillWhilePaused) {
  host->StartRoutine(host->Timed());
  Time::SetPaused(true);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(host->log.empty());
  Time::SetPaused(false);
  // The sixty paused frames did not count towards the half second; it has to pass within these 31.
  for (int i = 0; i < 31; ++i) Frame();
  EXPECT_THAT(host->log, ElementsAre("half second"));
}

TEST_F(RoutineTest, RunsOnDisabledComponentAndDiesWithDeactivation) {
  auto handle = host->StartRoutine(host->Steps(5));
  host->SetEnabled(false);
  Frame();
  EXPECT_EQ(host->log.size(), 2u);
  // A disabled component keeps its routines, which gave step0 and step1, but deactivating the
  // object ends them for good, so activating it again adds no step.
  host->GetObject().SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  host->GetObject().SetActive(true);
  Frame();
  EXPECT_EQ(host->log.size(), 2u);
}

TEST_F(RoutineTest, ExceptionIsReportedAndEndsTheRoutine) {
  // Counts the reports relative to this start value. The exception itself does not leave Frame.
  const int before = UncaughtCount();
  auto handle = host->StartRoutine(host->Throws());
  Frame();
  EXPECT_EQ(UncaughtCount(), before + 1);
  EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
}  // namespace Engine::Testing
