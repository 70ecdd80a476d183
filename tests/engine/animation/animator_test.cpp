/*
 * Drives an Animator through small JSON controllers and checks states, transitions, triggers,
 * blending, clip events and timing. Animate registers the controller under a fixed name and puts
 * the animator on the hero; clips mostly move the child mesh. Most tests call Step directly for
 * exact times, while those about pausing, enabling and UpdateAll use Frame, which runs the whole
 * loop in order. Parameters set between steps take effect in the next step.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "animation_fixture.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

/// A clip that holds the mesh's x at `x`.
Json HoldX(float x) {
  // The curve gives no axis, which counts as axis 0, and its single key keeps the value constant.
  // In the JSON library's brace syntax a list of pairs that start with a string becomes an object,
  // while the key pair starts with a number and stays an array.
  return {{"length", 1},
          {"loop", true},
          {"curves", {{{"path", "Mesh"}, {"component", "Transform"}, {"field", "position"}, {"keys", {{0, x}}}}}}};
}

TEST_F(AnimatorTest, ClipMovesChildAlongCurveAndEndsAtLastKey) {
  mesh->GetTransform().SetLocalPosition({5, 0, 7});
  Animator& animator = Animate(R"({"states": [{"name": "Rise", "clip": {"length": 1, "curves": [
      {"path": "Mesh", "component": "Transform", "field": "position", "axis": 1, "keys": [[0, 0, 2, 2], [1, 2, 2, 2]]}
  ]}}]})");
  std::vector<float> heights;
  // The curve has slope 2 throughout, so quarter steps give 0.5, 1, 1.5 and 2. The two steps past
  // the end hold the last key.
  for (int i = 0; i < 6; ++i) {
    animator.Step(0.25F);
    heights.push_back(mesh->GetTransform().LocalPosition().y);
  }
  EXPECT_THAT(heights, ElementsAre(0.5F, 1, 1.5F, 2, 2, 2));
  EXPECT_EQ(mesh->GetTransform().LocalPosition().x, 5);
  EXPECT_EQ(mesh->GetTransform().LocalPosition().z, 7);
  // The clip does not loop, yet its time goes on counting: six quarter steps over a length of 1
  // make 1.5.
  EXPECT_FLOAT_EQ(animator.CurrentStateInfo().NormalizedTime, 1.5F);
}

// Jump lasts half a second and returns to Idle by exit time alone; only Idle reacts to the
// trigger.
constexpr const char* kJumping = R"({
  "parameters": [{"name": "Jump", "type": "trigger"}],
  "states": [{"name": "Idle", "loop": true}, {"name": "Jump", "clip": {"length": 0.5}}],
  "transitions": [{"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
                  {"from": "Jump", "to": "Idle", "exitTime": 1}]})";

TEST_F(AnimatorTest, TriggerTransitionHappensOnceAndConsumesTrigger) {
  Animator& animator = Animate(kJumping);
  animator.SetTrigger("Jump");
  animator.Step(0.1F);
  EXPECT_EQ(animator.CurrentStateInfo().Name, "Jump");
  // GetBool also reads triggers. Taking the transition has cleared this one.
  EXPECT_FALSE(animator.GetBool("Jump"));
  animator.Step(0.5F);
  // A trigger that was not consumed would send Idle back to Jump during these steps.
  for (int i = 0; i < 5; ++i) {
    animator.Step(0.25F);
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Idle") << i;
  }
}

TEST_F(AnimatorTest, UnusedTriggerStaysSetUntilUsedOrReset) {
  Animator& animator = Animate(kJumping);
  animator.Play("Jump");
  // No transition out of Jump asks for the trigger, so it has to stay set while Jump plays.
  animator.SetTrigger("Jump");
  animator.Step(0.25F);
  EXPECT_TRUE(animator.GetBool("Jump"));
  animator.Step(0.3F);  // the exit time takes it back to Idle; the trigger waits there
  EXPECT_EQ(animator.CurrentStateInfo().Name, "Idle");
  // The step that came back to Idle did not also follow the waiting trigger; that takes a step of
  // its own.
  animator.Step(0.1F);
  EXPECT_EQ(animator.CurrentStateInfo().Name, "Jump");
  EXPECT_FALSE(animator.GetBool("Jump"));

  animator.Play("Idle");
  animator.SetTrigger("Jump");
  animator.ResetTrigger("Jump");
  animator.Step(0.1F);
  EXPECT_EQ(animator.CurrentStateInfo().Name, "Idle");
}

TEST_F(AnimatorTest, ExitTimeBelowOneRecursEachLoopAndFromOneOnStaysMet) {
  struct Case {
    float exitTime;
    int goBeforeStep, expectedStep;
  };
  // Steps of a quarter through a looping state of one second.
  const Case cases[] = {{0.75F, 1, 3}, {0.75F, 5, 7}, {0.75F, 4, 7}, {2, 1, 8}, {2, 10, 10}, {0, 2, 4}};
  for (const Case& c : cases) {
    // Gives each case a new hero and mesh and an empty controller cache, since Animate reuses one
    // asset name.
    SetUp();
    Json controller = Json::parse(R"({
      "parameters": [{"name": "Go", "type": "bool"}],
      "states": [{"name": "A", "loop": true}, {"name": "B"}],
      "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "Go", "mode": "equals", "value": true}]}]
    })");
    controller["transitions"][0]["exitTime"] = c.exitTime;
    Animator& animator = Animate(controller);
    int step = 1;
    // If the transition never happens, step ends at 13, which matches no expected value.
    for (; step <= 12; ++step) {
      if (step == c.goBeforeStep) animator.SetBool("Go", true);
      animator.Step(0.25F);
      if (animator.CurrentStateInfo().Name == "B") break;
    }
    EXPECT_EQ(step, c.expectedStep) << c.exitTime << " go before " << c.goBeforeStep;
  }
}

TEST_F(AnimatorTest, AnyStateTriggerReachesStateAndRestartsItOnlyWhenAllowed) {
  for (const bool toSelf : {false, true}) {
    SetUp();
    Json controller = Json::parse(R"({
      "parameters": [{"name": "Hit", "type": "trigger"}],
      "states": [{"name": "Idle", "loop": true}, {"name": "Hurt", "loop": true}],
      "transitions": [{"from": "*", "to": "Hurt", "conditions": [{"parameter": "Hit"}]}]
    })");
    controller["transitions"][0]["canTransitionToSelf"] = toSelf;
    Animator& animator = Animate(controller);
    animator.Step(0.25F);
    animator.SetTrigger("Hit");
    animator.Step(0.25F);
    EXPECT_EQ(animator.CurrentStateInfo().Name, "Hurt");
    EXPECT_FALSE(animator.GetBool("Hit"));
    animator.Step(0.25F);
    animator.SetTrigger("Hit");
    animator.Step(0.25F);
    // Hurt was entered at time 0 and has advanced by two quarter steps. If it may restart itself,
    // the last step ends at 0 again, so none of that step's time carries over into the new run. If
    // not, it stands at 0.5.
    EXPECT_FLOAT_EQ(animator.CurrentStateInfo().NormalizedTime, toSelf ? 0 : 0.5F) << toSelf;
    // A trigger whose transition is not allowed is left set, not swallowed.
    EXPECT_EQ(animator.GetBool("Hit"), !toSelf);
  }
}

TEST_F(AnimatorTest, CrossFadeBlendsBothClipsLinearly) {
  mesh->GetTransform().SetLocalPosition({0, 3, 0});
  Json controller = {
      {"parameters", {{{"name", "Go"}, {"type", "trigger"}}}},
      {"states", {{{"name", "A"}, {"clip", HoldX(0)}}, {{"name", "B"}, {"clip", HoldX(10)}}}},
      {"transitions", {{{"from", "A"}, {"to", "B"}, {"duration", 1}, {"conditions", {{{"parameter", "Go"}}}}}}}};
  // Only B moves y; the value it had when the fade began stands in for A.
  controller["states"][1]["clip"]["curves"].push_back(
      {{"path", "Mesh"}, {"component", "Transform"}, {"field", "position"}, {"axis", 1}, {"keys", {{0, 8}}}});
  Animator& animator = Animate(controller);
  animator.Step(0.1F);
  animator.SetTrigger("Go");
  // A step of zero length starts the fade without using any of it, so the next half second is
  // exactly its middle.
  animator.Step(0);
  EXPECT_TRUE(animator.IsInTransition());
  animator.Step(0.5F);
  // Halfway between A's 0 and B's 10. For y, the starting 3 blends with B's 8: 3 + 0.5 * (8 - 3) =
  // 5.5.
  EXPECT_FLOAT_EQ(MeshX(), 5);
  EXPECT_FLOAT_EQ(mesh->GetTransform().LocalPosition().y, 5.5F);
  // The old state stays current until the fade ends; the new one is reported as next.
  EXPECT_EQ(animator.CurrentStateInfo().Name, "A");
  EXPECT_EQ(animator.NextStateInfo().Name, "B");
  animator.Step(0.5F);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_EQ(animator.CurrentStateInfo().Name, "B");
  EXPECT_FLOAT_EQ(MeshX(), 10);
  EXPECT_FLOAT_EQ(mesh->GetTransform().LocalPosition().y, 8);
}

TEST_F(AnimatorTest, ClipEventsFireOncePerLoopInOrderAlsoWhenStepSkipsPastThem) {
  hero->AddComponent<Journal>();
  // The events are listed out of order and must fire by time. The two at 0.5 keep their listed
  // order. Note names no component and is still found on the hero's Journal.
  Animator& animator = Animate(R"({"states": [{"name": "Walk", "clip": {"length": 1, "loop": true, "events": [
      {"time": 0.8, "method": "Note", "argument": "end"},
      {"time": 0, "method": "Note", "argument": "start"},
      {"time": 0.5, "method": "Note", "argument": "mid"},
      {"time": 0.5, "method": "Ping", "component": "Journal"}]}}]})");
  for (int i = 0; i < 4; ++i) animator.Step(0.3F);
  // Four steps reach 1.2 seconds, so the loop's second start at 1.0 is included. The event at time
  // 0 fires too, although no time lies before it.
  EXPECT_THAT(Journal::log, ElementsAre("start", "mid", "ping", "end", "start"));
  Journal::log.clear();
  animator.Step(2.35F);  // from 1.2 to 3.55 seconds
  // One step passes 1.5, 1.8, 2, 2.5, 2.8, 3 and 3.5 seconds, and each passed event must fire once
  // and in order.
  EXPECT_THAT(Journal::log, ElementsAre("mid", "ping", "end", "start", "mid", "ping", "end", "start", "mid", "ping"));
}

TEST_F(AnimatorTest, NormalizedTimeCountsLoopsAndNameHashIsFnv1a) {
  Animator& animator = Animate(R"({"states": [{"name": "Idle", "clip": {"length": 2, "loop": true}}]})");
  animator.Step(5);
  const AnimatorStateInfo info = animator.CurrentStateInfo();
  EXPECT_FLOAT_EQ(info.NormalizedTime, 2.5F);
  EXPECT_EQ(info.Length, 2);
  EXPECT_TRUE(info.Loop);
  EXPECT_EQ(info.NameHash, Animator::StateNameHash("Idle"));
  // Comparing the function with itself would accept any hash; these published values tie it to
  // 32-bit FNV-1a.
  const std::pair<const char*, uint32_t> vectors[] = {{"", 0x811C9DC5U}, {"a", 0xE40C292CU}, {"foobar", 0xBF9CF968U}};
  for (auto [text, hash] : vectors) EXPECT_EQ(Animator::StateNameHash(text), hash) << text;
  // The second argument is a share of the length, not seconds: on this two-second clip 0.25
  // seconds would read as 0.125.
  animator.Play("Idle", 0.25F);
  EXPECT_FLOAT_EQ(animator.CurrentStateInfo().NormalizedTime, 0.25F);
}

TEST_F(AnimatorTest, StateSpeedMultiplierAnimatorSpeedAndUpdateModeCombine) {
  struct Case {
    float rate, speed;
    AnimatorUpdateMode mode;
    bool paused;
    float normalizedAfterFifthOfSecond;
  };
  // The expected value is 0.2 seconds times the state's speed of 2, times rate, times animator
  // speed: 0.2 * 2 * 1 * 3 = 1.2. Pausing stops the Normal mode but not UnscaledTime.
  const Case cases[] = {
      {1, 1, AnimatorUpdateMode::Normal, false, 0.4F},      {0.5F, 1, AnimatorUpdateMode::Normal, false, 0.2F},
      {1, 3, AnimatorUpdateMode::Normal, false, 1.2F},      {1, 1, AnimatorUpdateMode::Normal, true, 0},
      {1, 1, AnimatorUpdateMode::UnscaledTime, true, 0.4F},
  };
  for (const Case& c : cases) {
    SetUp();
    Animator& animator = Animate(R"({"parameters": [{"name": "Rate", "type": "float", "default": 1}],
        "states": [{"name": "Run", "speed": 2, "speedParameter": "Rate", "loop": true}]})");
    animator.SetFloat("Rate", c.rate);
    animator.SetSpeed(c.speed);
    animator.SetUpdateMode(c.mode);
    Time::SetPaused(c.paused);
    for (int i = 0; i < 4; ++i) Frame(0.05);
    EXPECT_NEAR(animator.CurrentStateInfo().NormalizedTime, c.normalizedAfterFifthOfSecond, 1e-5F)
        << c.rate << " " << c.speed << " " << EnumName(c.mode) << " " << c.paused;
  }
}

TEST_F(AnimatorTest, DisablingKeepsValuesAndEnablingRestartsUnlessKeepingState) {
  for (const bool keep : {false, true}) {
    SetUp();
    Json controller = {
        {"parameters", {{{"name", "Go"}, {"type", "bool"}}}},
        {"states", {{{"name", "A"}, {"clip", HoldX(1)}}, {{"name", "B"}, {"clip", HoldX(2)}}}},
        {"transitions",
         {{{"from", "A"}, {"to", "B"}, {"conditions", {{{"parameter", "Go"}, {"mode", "equals"}, {"value", true}}}}}}}};
    Animator& animator = Animate(controller);
    animator.SetKeepStateOnDisable(keep);
    animator.SetBool("Go", true);
    Frame();
    Frame();
    ASSERT_EQ(animator.CurrentStateInfo().Name, "B");
    hero->SetActive(false);
    Frame();
    EXPECT_EQ(MeshX(), 2);
    // Moved by hand so that a write from the disabled animator would show.
    mesh->GetTransform().SetLocalPosition({7, 0, 0});
    Frame();
    EXPECT_EQ(MeshX(), 7) << "a disabled animator writes nothing";
    hero->SetActive(true);
    // Checked before another frame runs: enabling itself goes back to the entry state, unless the
    // state is kept.
    EXPECT_EQ(animator.CurrentStateInfo().Name, keep ? "B" : "A") << keep;
    // Restarting resets parameters to their defaults as well. Go is false again, so the next frame
    // stays in A and writes 1 instead of returning to B.
    EXPECT_EQ(animator.GetBool("Go"), keep) << keep;
    Frame();
    EXPECT_EQ(MeshX(), keep ? 2 : 1) << keep;
  }
}

TEST_F(AnimatorTest, ParametersRefuseUnknownNamesAndOtherTypes) {
  Animator& animator =
      Animate(R"({"parameters": [{"name": "Jump", "type": "trigger"}, {"name": "Count", "type": "int"}],
      "states": [{"name": "Idle"}]})");
  // Setters do not create or convert parameters: a misspelt name, a float for an int and a bool
  // for a trigger are all refused, although GetBool may read a trigger.
  EXPECT_THROW(animator.SetTrigger("Jmp"), ArgumentError);
  EXPECT_THROW(animator.SetFloat("Count", 1), ArgumentError);
  EXPECT_THROW(animator.SetBool("Jump", true), ArgumentError);
  EXPECT_THROW(animator.Play("Nowhere"), ArgumentError);
  animator.SetInteger("Count", 3);
  EXPECT_EQ(animator.GetInteger("Count"), 3);
}

TEST_F(AnimatorTest, UpdateAllStepsOnlyEnabledAnimatorsOfActiveObjects) {
  Animator& animator = Animate(R"({"states": [{"name": "Idle", "loop": true}]})");
  Frame(0.05);
  animator.SetEnabled(false);
  Frame(0.05);
  // Only the first frame counted; the second ran while the animator was disabled.
  EXPECT_FLOAT_EQ(animator.CurrentStateInfo().NormalizedTime, 0.05F);
  // UpdateAll runs before the frame flushes destroyed objects, so it must cope with a hero that is
  // already marked. The animator reference must not be used after this.
  Object::Destroy(*hero);
  EXPECT_NO_THROW(Frame(0.05));
}

}  // namespace
}  // namespace Engine::Testing
