/*
 * Checks when queued work runs: actions handed to the dispatcher, coroutines on a shared host and
 * delayed actions on a given host. Work is recorded in a list or counter, and the tests step time
 * with Frame, so they can tell what ran inside a call from what ran on a later frame. The
 * dispatcher is global state, so the fixture resets it around each test. It outlives a scene
 * change, while the coroutine host does not and is made again on demand.
 */
#include "foundation/dispatch/main_thread_dispatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/scene/scene.h"
#include "foundation/binding/entity_utils.h"
#include "foundation/dispatch/game_coroutine.h"
#include "foundation/foundation_fixture.h"

namespace Kelvorin::SDK {
namespace {

class DispatcherTest : public Testing::FoundationTest {
 protected:
  // The base set-up comes first, so Load makes its object in this test's fresh scene, and Reset
  // drops any dispatcher still held from before.
  void SetUp() override {
    FoundationTest::SetUp();
    MainThreadDispatcher::Reset();
    MainThreadDispatcher::Load();
  }
  void TearDown() override {
    MainThreadDispatcher::Reset();
    FoundationTest::TearDown();
  }
  std::vector<std::string> ran;
};

TEST_F(DispatcherTest, LoadsOnceAndOutlivesSceneChanges) {
  MainThreadDispatcher* dispatcher = MainThreadDispatcher::Instance();
  ASSERT_NE(dispatcher, nullptr);
  EXPECT_EQ(dispatcher->GetObject().Name(), "MainThreadDispatcher");
  EXPECT_EQ(Log.Count("Main Thread Dispatcher Loaded"), 1);
  Engine::SceneManager::CreateScene("Next");
  Frame();
  EXPECT_EQ(MainThreadDispatcher::Instance(), dispatcher);
}

TEST_F(DispatcherTest, ActionsRunOnTheNextFrameNeverInsideTheCall) {
  MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("a"); });
  EXPECT_TRUE(ran.empty());
  Frame();
  EXPECT_EQ(ran, std::vector<std::string>{"a"});
}

TEST_F(DispatcherTest, ActionsFromSeveralThreadsAllRunAndKeepTheirOwnOrder) {
  std::vector<std::thread> threads;
  std::mutex guard;
  std::vector<std::pair<int, int>> order;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&, thread] {
      for (int i = 0; i < 50; ++i)
        MainThreadDispatcher::RunOnMainThread([&, thread, i] {
          const std::lock_guard lock(guard);
          order.emplace_back(thread, i);
        });
    });
  }
  // Joining before the frame makes sure that all 200 actions are queued when it starts.
  for (auto& thread : threads) thread.join();
  Frame();
  ASSERT_EQ(order.size(), 200U);
  std::vector<int> next(4, 0);
  // Threads may interleave freely, but within one thread i must count 0, 1, 2 and so on without
  // gaps.
  for (auto [thread, i] : order) EXPECT_EQ(i, next[thread]++);
}

TEST_F(DispatcherTest, AnActionHandedOverByAnActionWaitsForALaterFrame) {
  MainThreadDispatcher::RunOnMainThread([&] {
    ran.push_back("first");
    // The action queued from inside must not join the running batch; otherwise one that queues
    // itself again would keep the frame from ending.
    MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("second"); });
  });
  Frame();
  EXPECT_EQ(ran, std::vector<std::string>{"first"});
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DispatcherTest, EmptyActionsAreSkippedAndAFailureDefersTheRestOnce) {
  // Calling an empty std::function would throw, so this one has to be skipped for "a" to be
  // reached.
  MainThreadDispatcher::RunOnMainThread({});
  MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("a"); });
  MainThreadDispatcher::RunOnMainThread([&] {
    ran.push_back("fails");
    throw Engine::GeneralError("boom");
  });
  MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("b"); });
  // The count may already be above zero, so only its growth is checked.
  const int reported = Engine::UncaughtCount();
  Frame();
  EXPECT_EQ(Engine::UncaughtCount(), reported + 1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "fails"}));
  // "b" was held back by the failure and still runs ahead of "c", which was queued later. The
  // failed action is not tried again.
  MainThreadDispatcher::RunOnMainThread([&] { ran.push_back("c"); });
  Frame();
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "fails", "b", "c"}));
}

class Host : public Engine::ComponentOf<Host> {};

// The routine keeps a pointer to the list across frames, so the list must outlive it.
Engine::Routine TwoFrames(std::vector<std::string>* ran) {
  ran->push_back("start");
  co_await Engine::WaitForNextFrame{};
  co_await Engine::WaitForNextFrame{};
  ran->push_back("end");
}

TEST_F(DispatcherTest, SharedHostRunsTasksAndIsRemadeAfterASceneChange) {
  using Extended::Common::Components::GameCoroutine;
  // The routine starts inside the call and runs up to its first wait, so "start" is there before
  // any frame.
  const auto handle = GameCoroutine::Perform(TwoFrames(&ran));
  EXPECT_EQ(ran, std::vector<std::string>{"start"});
  GameCoroutine* first = GameCoroutine::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetObject().Name(), "GameCoroutine");
  Frame();
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"start", "end"}));
  Frame();
  EXPECT_FALSE(handle.IsRunning());

  GameCoroutine::Perform(TwoFrames(&ran));
  Engine::SceneManager::CreateScene("Next");
  Frame();
  Frame();
  EXPECT_EQ(ran.back(), "start");  // the old host died with its scene
  GameCoroutine::Perform(TwoFrames(&ran));
  EXPECT_NE(GameCoroutine::Instance(), nullptr);
  // Comparing the addresses of the names shows that both belong to the same scene object, which
  // equal text would not.
  EXPECT_EQ(&GameCoroutine::Instance()->GetObject().GetScene()->Name(), &Engine::SceneManager::Active().Name());
}

TEST_F(DispatcherTest, DelayedActionWaitsAFrameAtLeast) {
  auto& host = Engine::Object::Create("Host").AddComponent<Host>();
  // Zero and negative delays behave alike: not inside the call, but on the next frame.
  for (const float delay : {0.0F, -1.0F}) {
    int runs = 0;
    Utilities::EntityUtils::DelayedActionInvoke(host, [&] { ++runs; }, delay);
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1) << delay;
  }
  int runs = 0;
  const auto handle = Utilities::EntityUtils::StartDelayedAction(host, [&] { ++runs; }, 0.5F);
  // Half of the delay passes before the cancel. The later 0.5 would take the total to 0.75, past
  // the 0.5 asked for, so a routine still alive would have run.
  Frame(0.25);
  Extended::Common::Extensions::CancelCoroutine(host, handle);
  // Cancelling a handle that never named a routine must do no harm.
  Extended::Common::Extensions::CancelCoroutine(host, Engine::RoutineHandle());
  Frame(0.5);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace Kelvorin::SDK
