/*
 * Drives a rock's animator frame by frame and checks its moves, state events, idle speed, and when
 * the rock takes taps. The tests share the moving-rock fixture, which supplies the rock, its
 * collider, touches and a zoom source. Timed moves are checked part way and again after they end,
 * while clip changes are checked through the state machine's current state and the collider.
 */
#include "painting/rock/mesh_animator.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "rock_fixture.h"

namespace Tessary::Testing {
namespace {

using Engine::Vector3;
using ::testing::ElementsAre;
using EaseFunc = MeshAnimator::EaseFunc;

using MeshAnimatorTest = MovingRockTest;

TEST_F(MeshAnimatorTest, GoToOriginHoldsThroughItsDelayThenEasesToScaleOneAtTheCentre) {
  animator->SetUniformScale(2);
  animator->SetCurrentPosition({1, -0.5F, 0});
  animator->GoToOrigin(0.3F, 0.1F, EaseFunc::SineEaseOut);
  // Two frames of 0.05 s use up the 0.1 s delay: the state has changed already, but scale and
  // position haven't moved.
  Frames(2, 0.05F);
  EXPECT_EQ(animator->State, MeshAnimatorState::GotoOrigin);
  EXPECT_NEAR(rock->GetTransform().LocalScale().x, 2, 1e-4F);
  EXPECT_NEAR(animator->CurrentPosition().x, 1, 1e-4F);
  // Half way through the ease, sine ease-out has covered sin(45 degrees) of the way.
  Frames(3, 0.05F);
  // Three more frames make 0.15 s of the 0.3 s move. The scale runs from 2 to 1 and has reached
  // about 1.293, and y has come from -0.5 to about -0.146.
  EXPECT_NEAR(rock->GetTransform().LocalScale().x, 2 - 0.70711F, 1e-3F);
  EXPECT_NEAR(animator->CurrentPosition().y, -0.5F + 0.5F * 0.70711F, 1e-3F);
  // Three frames would finish the move exactly; the fourth leaves room for rounding.
  Frames(4, 0.05F);
  EXPECT_EQ(animator->State, MeshAnimatorState::Idle);
  // The zoom-and-pan source took over the last step too: nothing drifts afterwards.
  Frames(10);
  EXPECT_NEAR(rock->GetTransform().LocalScale().x, 1, 1e-5F);
  EXPECT_NEAR(glm::length(animator->CurrentPosition()), 0, 1e-5F);
}

TEST_F(MeshAnimatorTest, StateChangesAreRaisedExceptOnEnteringATimedMove) {
  std::vector<MeshAnimatorState> raised;
  animator->StateChanged.AddListener([&](MeshAnimatorState state) { raised.push_back(state); });
  animator->ProtoSelectAppear();
  EXPECT_FLOAT_EQ(animator->UniformScale(), MeshAnimator::ProtoSelectStartScale);
  Frame();
  Frames(50);
  EXPECT_THAT(raised, ElementsAre(MeshAnimatorState::AppearProtoSelectDelay, MeshAnimatorState::AppearProtoSelect,
                                  MeshAnimatorState::Idle));
  EXPECT_FLOAT_EQ(animator->UniformScale(), MeshAnimator::ProtoSelectEndScale);

  // Clearing the list separates the events of the timed move from those of the appearance before
  // it.
  raised.clear();
  animator->GoToOrigin(0.2F, 0, EaseFunc::Linear);
  EXPECT_EQ(animator->State, MeshAnimatorState::GotoOrigin);
  EXPECT_THAT(raised, ::testing::IsEmpty());
  Frames(13);
  EXPECT_THAT(raised, ElementsAre(MeshAnimatorState::Idle));
  EXPECT_FLOAT_EQ(animator->UniformScale(), 1);
  // A move with no duration and no delay adds no event: the list still holds just the Idle from
  // the move before.
  animator->GoToOrigin(0, 0, EaseFunc::Linear);
  EXPECT_THAT(raised, ElementsAre(MeshAnimatorState::Idle));
}

TEST_F(MeshAnimatorTest, IdleAnimationPausesWhileZoomedOrAfterATouchOfAFifthOfASecond) {
  struct Case {
    const char* name;
    float sourceScale;
    int touchFrames;
    float expected;
  };
  // Nine frames of touch stay under the limit and 18 pass it; zooming stops the idle animation
  // without any touch.
  const Case cases[] = {
      {"untouched", 1, 0, 1},
      {"short touch", 1, 9, 1},
      {"long touch", 1, 18, 0},
      {"zoomed", 2, 0, 0},
  };
  Engine::Animator& machine = *rock->GetComponent<Engine::Animator>();
  for (const Case& test : cases) {
    SetSourceScale(test.sourceScale);
    Frames(2);
    if (test.touchFrames > 0) {
      Press({{270, 100}});
      Frames(test.touchFrames);
    }
    EXPECT_EQ(machine.GetFloat("SpeedMul"), test.expected) << test.name;
    // Lifting the finger and restoring the scale must bring the speed back to 1, which also gives
    // the next case a clean start.
    LiftAll();
    SetSourceScale(1);
    Frames(2);
    EXPECT_EQ(machine.GetFloat("SpeedMul"), 1) << test.name;
  }
}

TEST_F(MeshAnimatorTest, EveryClipReturnsToAnIdleStateAndOnlyIdleStatesTakeTaps) {
  Engine::Animator& machine = *rock->GetComponent<Engine::Animator>();
  Frame();
  EXPECT_EQ(machine.CurrentStateInfo().Name, "DefaultStaticAnimClip");
  EXPECT_TRUE(collider->Enabled());
  for (const char* trigger : {"GalleryOpen", "AfterCreateOrEdit", "CreateDone"}) {
    animator->SetTrigger(trigger);
    // Three frames in, the clip is playing and the collider is off; 90 more are enough for each of
    // these clips to end in the idle state and turn it on again.
    Frames(3);
    EXPECT_FALSE(collider->Enabled()) << trigger;
    Frames(90);
    EXPECT_EQ(machine.CurrentStateInfo().Name, "IdleAnimClip") << trigger;
    EXPECT_TRUE(collider->Enabled()) << trigger;
  }
  // The state after StartPainting counts as idle too, and ResetAnimation leads from there back to
  // the idle clip.
  animator->TriggerStartPainting();
  Frames(30);
  EXPECT_TRUE(animator->IsIdle());
  animator->ResetAnimation();
  Frames(30);
  EXPECT_EQ(machine.CurrentStateInfo().Name, "IdleAnimClip");
}

TEST_F(MeshAnimatorTest, TriggerForTheStateAlreadyPlayingDoesNotCutTheNextClipShort) {
  Engine::Animator& machine = *rock->GetComponent<Engine::Animator>();
  for (const char* already : {"StartPainting", "Idle"}) {
    animator->SetTrigger(already);
    Frames(30);
    // The second trigger names the state already playing. If it stayed pending, it would fire
    // during the clip that CreateDone starts and end it early, so the pop must still be playing 20
    // frames in.
    animator->SetTrigger(already);
    Frames(30);
    animator->CreateDone();
    Frames(20);
    EXPECT_EQ(machine.CurrentStateInfo().Name, "CreateDonePop") << already;
    // Lets the pop run out before the next trigger is tried.
    Frames(60);
  }
}

}  // namespace
}  // namespace Tessary::Testing
