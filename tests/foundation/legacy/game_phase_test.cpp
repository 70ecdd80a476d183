/*
 * Drives game phases frame by frame through their states, from Created over Initializing,
 * Initialized, Starting, Running and Stopping to Completed. The test phases spend a frame in each
 * step and record the state changes they raise, so a test can compare the full sequence and not
 * just the end state. The fixture provides one phase that waits to be initialised from outside,
 * and tests add a second one to try self-initialisation and chaining. Initialisation has to finish
 * before a start is accepted.
 */
#include "foundation/legacy/game_phase.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_fixture.h"

namespace {

using Kelvorin::SDK::Flow::GamePhase;
using Kelvorin::SDK::Flow::PhaseStateChanged;
using Kelvorin::SDK::Flow::Enums::PhaseInitialization;
using Kelvorin::SDK::Flow::Enums::PhaseState;

/// Each of its steps waits a frame, so that a test sees every state in between.
template <class Self>
class FramePhase : public GamePhase<Self> {
 public:
  std::vector<PhaseStateChanged> changes;
  int initializations = 0;

 protected:
  void Awake() override {
    GamePhase<Self>::Awake();
    // StateChanged lies in a base that depends on Self, so the name is found only through this->.
    // Listening from Awake on catches the changes from Created onwards.
    this->StateChanged.AddListener([this](PhaseStateChanged change) { changes.push_back(change); });
  }
  Engine::Routine PerformInitialization() override {
    ++initializations;
    co_await Engine::WaitForNextFrame{};
  }
  Engine::Routine PerformPhaseStart() override { co_await Engine::WaitForNextFrame{}; }
  Engine::Routine PerformPhaseRun() override { co_await Engine::WaitForNextFrame{}; }
  Engine::Routine PerformPhaseEnd() override { co_await Engine::WaitForNextFrame{}; }
};

class FirstPhase : public FramePhase<FirstPhase> {};
class SecondPhase : public FramePhase<SecondPhase> {};

class GamePhaseTest : public Engine::Testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    first = &Engine::Object::Create("First").AddComponent<FirstPhase>();
  }
  /// Runs frames until `phase` is in `state`; a phase that never gets there fails the test.
  template <class Phase>
  static void FramesUntil(Phase& phase, PhaseState state) {
    // The limit of 20 frames turns a stuck phase into a failure instead of an endless loop. The
    // ASSERT leaves only this helper; the calling test goes on.
    for (int frame = 0; frame < 20 && phase.State() != state; ++frame) Frame();
    ASSERT_EQ(phase.State(), state);
  }
  FirstPhase* first = nullptr;
};

TEST_F(GamePhaseTest, ExternalPhaseInitialisesOnlyWhenAskedAndOnlyOnce) {
  Frame();
  Frame();
  EXPECT_EQ(first->State(), PhaseState::Created);
  EXPECT_TRUE(first->changes.empty());

  EXPECT_TRUE(first->InitializePhase());
  // The state has changed inside the call, before a frame has passed.
  EXPECT_EQ(first->State(), PhaseState::Initializing);
  FramesUntil(*first, PhaseState::Initialized);

  // A phase that is already initialised refuses and returns false; the counter and the list of
  // changes stay as they were.
  EXPECT_FALSE(first->InitializePhase());
  Frame();
  EXPECT_EQ(first->initializations, 1);
  EXPECT_EQ(first->changes, (std::vector<PhaseStateChanged>{{PhaseState::Created, PhaseState::Initializing},
                                                            {PhaseState::Initializing, PhaseState::Initialized}}));
}

TEST_F(GamePhaseTest, PhaseOnStartInitialisesOnItsFirstFrame) {
  auto& own = Engine::Object::Create("Own").AddComponent<SecondPhase>();
  own.SetInitialization(PhaseInitialization::OnStart);
  Frame();
  // The routine has started but still waits for its next frame.
  EXPECT_EQ(own.State(), PhaseState::Initializing);
  FramesUntil(own, PhaseState::Initialized);
  EXPECT_EQ(first->State(), PhaseState::Created);
}

TEST_F(GamePhaseTest, StartIsRefusedUntilInitialisedAndWhileRunning) {
  // Refused: the phase is still Created, and the second try below comes while it is Initializing.
  first->StartPhase();
  EXPECT_EQ(first->State(), PhaseState::Created);
  first->InitializePhase();
  first->StartPhase();
  EXPECT_EQ(first->State(), PhaseState::Initializing);
  FramesUntil(*first, PhaseState::Initialized);

  first->StartPhase();
  std::vector<PhaseState> tried;
  for (int frame = 0; frame < 20 && first->State() != PhaseState::Completed; ++frame) {
    // A state is noted once however many frames it lasts; Completed ends the loop and so is not in
    // the list.
    if (tried.empty() || tried.back() != first->State()) tried.push_back(first->State());
    first->StartPhase();  // refused: nothing restarts, nothing is raised
    Frame();
  }
  EXPECT_EQ(tried, (std::vector<PhaseState>{PhaseState::Starting, PhaseState::Running, PhaseState::Stopping}));
  EXPECT_EQ(first->changes, (std::vector<PhaseStateChanged>{{PhaseState::Created, PhaseState::Initializing},
                                                            {PhaseState::Initializing, PhaseState::Initialized},
                                                            {PhaseState::Initialized, PhaseState::Starting},
                                                            {PhaseState::Starting, PhaseState::Running},
                                                            {PhaseState::Running, PhaseState::Stopping},
                                                            {PhaseState::Stopping, PhaseState::Completed}}));
}

TEST_F(GamePhaseTest, CompletedPhaseStartsTheNextAndMayRunAgainWithoutInitialising) {
  auto& second = Engine::Object::Create("Second").AddComponent<SecondPhase>();
  second.InitializePhase();
  first->SetNextPhase(&second);
  first->InitializePhase();
  FramesUntil(*first, PhaseState::Initialized);
  FramesUntil(second, PhaseState::Initialized);

  first->StartPhase();
  FramesUntil(*first, PhaseState::Completed);
  ASSERT_FALSE(second.changes.empty());
  // The next phase was started in the frame in which the first completed, so it has got no further
  // than Starting.
  EXPECT_EQ(second.changes.back(), (PhaseStateChanged{PhaseState::Initialized, PhaseState::Starting}));

  first->changes.clear();
  // Completed is a valid state to start from. The changes go straight to Starting and
  // initializations stays at 1.
  first->StartPhase();
  FramesUntil(*first, PhaseState::Completed);
  EXPECT_EQ(first->initializations, 1);
  EXPECT_EQ(first->changes, (std::vector<PhaseStateChanged>{{PhaseState::Completed, PhaseState::Starting},
                                                            {PhaseState::Starting, PhaseState::Running},
                                                            {PhaseState::Running, PhaseState::Stopping},
                                                            {PhaseState::Stopping, PhaseState::Completed}}));
}

TEST_F(GamePhaseTest, DestroyedNextPhaseEndsTheChain) {
  auto& second = Engine::Object::Create("Second").AddComponent<SecondPhase>();
  // The link is set while the second phase exists and is not cleared before that phase is
  // destroyed; completing the first must still work.
  first->SetNextPhase(&second);
  Engine::Object::Destroy(second.GetObject());
  Frame();
  first->InitializePhase();
  FramesUntil(*first, PhaseState::Initialized);
  first->StartPhase();
  FramesUntil(*first, PhaseState::Completed);
}

}  // namespace
