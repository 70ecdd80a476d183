#include "painting/rock/mesh_pinch_pan.h"

#include "painting/capture/capture_viewer.h"
#include "painting/rock/check_zoom_pan_touch.h"
#include "rock_fixture.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

using MeshPinchPanTest = MovingRockTest;

TEST_F(MeshPinchPanTest, FingersThatMayPinchOrPan) {
  struct Case {
    const char* name;
    std::initializer_list<Vector2> fingers;
    bool pinch, pan;
  };
  const Case cases[] = {
      {"none", {}, false, false},
      {"one on the rock", {{100, 400}}, false, true},
      {"one from the UI", {{100, 900}}, false, false},
      {"two on the rock", {{100, 400}, {300, 400}}, true, true},
      {"two, one from the UI", {{100, 900}, {300, 400}}, false, false},
      {"three", {{100, 400}, {200, 400}, {300, 400}}, false, false},
  };
  for (const Case& test : cases) {
    Press(test.fingers);
    Frame();
    EXPECT_EQ(CheckZoomPanTouch::IsPinchValid(), test.pinch) << test.name;
    EXPECT_EQ(CheckZoomPanTouch::IsPanValid(), test.pan) << test.name;
    LiftAll();
  }
}

TEST_F(MeshPinchPanTest, PinchStopsExactlyOnTheScaleRangeAndNeedsTwoFingersOffTheUi) {
  struct Case {
    const char* name;
    std::initializer_list<Vector2> fingers;
    float from, pinch, expected;
  };
  const std::initializer_list<Vector2> two = {{200, 400}, {340, 400}};
  const Case cases[] = {
      {"one finger from the UI", {{200, 900}, {340, 400}}, 2, 1.5F, 2},
      {"three fingers", {{200, 400}, {340, 400}, {270, 300}}, 2, 1.5F, 2},
      {"a factor through zero", two, 2, -1, 2},
      {"inside the range", two, 2, 1.5F, 3},
      {"past the top", two, 3.5F, 1.5F, 4},
      {"at the top", two, 4, 1.25F, 4},
      {"past the bottom", two, 1.2F, 0.5F, 1},
  };
  Engine::Transform& source = *MeshPinchPan::Source();
  bool applied = false;
  for (const Case& test : cases) {
    SetSourceScale(test.from);
    source.SetLocalPosition({0.2F, 0.1F, 0});
    Press(test.fingers);
    Frame();
    const Vector3 before = source.LocalPosition();
    pinchPan->HandlePinch(test.pinch);
    EXPECT_FLOAT_EQ(pinchPan->TargetScale(), test.expected) << test.name;
    if (test.expected == test.from) EXPECT_EQ(source.LocalPosition(), before) << test.name;
    applied = applied || test.expected != test.from;
    EXPECT_EQ(pinchPan->UsedZoom(), applied) << test.name;
    LiftAll();
  }
}

TEST_F(MeshPinchPanTest, SpreadingTwoFingersZoomsTheRockAndOneFingerThenPans) {
  const auto fingers = Press({{235, 480}, {305, 480}});
  Frame();
  // 35 pixels apart from the centre each way, then 85: the spread grows by 170 / 70.
  for (int i = 0; i < 10; ++i) {
    Engine::Input::MoveSimulatedFinger(fingers[0], {230 - 5.0F * i, 480});
    Engine::Input::MoveSimulatedFinger(fingers[1], {310 + 5.0F * i, 480});
    Frame();
  }
  EXPECT_NEAR(pinchPan->TargetScale(), 170.0F / 70, 1e-3F);
  EXPECT_TRUE(pinchPan->IsZoomed());
  Frames(60);
  EXPECT_NEAR(rock->GetTransform().LocalScale().y, 170.0F / 70, 0.01F);
  EXPECT_FALSE(rotator->IsActive());
}

TEST_F(MeshPinchPanTest, TheWheelOverTheRockZoomsAboutThePointerAsTwoFingersWould) {
  Platform::Event wheel{.Kind = Platform::EventKind::Wheel, .Position = {270, 480}, .DrawablePosition = {270, 480}};
  wheel.Wheel = {0, 3};
  Engine::Input::Feed(wheel);
  Frame();
  EXPECT_TRUE(CheckZoomPanTouch::IsPinchValid());
  EXPECT_NEAR(pinchPan->TargetScale(), 1.1F * 1.1F * 1.1F, 1e-3F);
  Frame();
  EXPECT_FALSE(CheckZoomPanTouch::IsPinchValid()) << "only in the frame of the notches";
}

TEST_F(MeshPinchPanTest, ZoomedDragMovesTheSourceOnceAFingerEventTwiceWithTwoFingers) {
  struct Case {
    const char* name;
    float scale;
    std::initializer_list<Vector2> fingers;
    float expected;
  };
  const Case cases[] = {
      {"unzoomed, one finger", 1, {{200, 300}}, 0},
      {"zoomed, one finger", 2, {{200, 300}}, 10},
      {"zoomed, two fingers", 2, {{200, 300}, {340, 300}}, 20},
  };
  for (const Case& test : cases) {
    SetSourceScale(test.scale);
    MeshPinchPan::Source()->SetLocalPosition(Vector3(0));
    const auto fingers = Press(test.fingers);
    Frames(2);
    const Vector2 before = SourceOnScreen();
    Drag(fingers, {10, 0}, 1);
    EXPECT_NEAR(SourceOnScreen().x - before.x, test.expected, 0.01F) << test.name;
    EXPECT_NEAR(SourceOnScreen().y, before.y, 0.01F) << test.name;
    EXPECT_EQ(pinchPan->UsedPan(), test.expected > 0) << test.name;
    LiftAll();
  }
}

TEST_F(MeshPinchPanTest, CrossingTheZoomThresholdSwitchesTheRotatorOffAndTurnsItBackToRest) {
  rotator->RotateTo({10, 170, 0}, 0);
  SetSourceScale(1.1F);
  Frame();
  EXPECT_FALSE(pinchPan->IsZoomed());
  EXPECT_TRUE(rotator->IsActive());
  EXPECT_FALSE(rotator->IsAnimating());

  SetSourceScale(1.11F);
  Frame();
  EXPECT_TRUE(pinchPan->IsZoomed());
  EXPECT_FALSE(rotator->IsActive());
  EXPECT_TRUE(rotator->IsAnimating());
  Frames(11);
  EXPECT_TRUE(rotator->IsAnimating());
  Frames(2);
  EXPECT_FALSE(rotator->IsAnimating());
  EXPECT_NEAR(part->LocalEulerAngles().x, 0, 1e-3F);
  EXPECT_NEAR(part->LocalEulerAngles().y, 180, 1e-3F);
}

TEST_F(MeshPinchPanTest, InPlayLiftedFingersEaseTheZoomedRockBackWhileAPinchHoldsIt) {
  struct Case {
    const char* name;
    std::initializer_list<Vector2> fingers;
    bool staysZoomed;
  };
  const Case cases[] = {{"fingers lifted", {}, false}, {"two fingers pinching", {{200, 400}, {340, 400}}, true}};
  manager->SetState(GameState::Play);
  for (const Case& test : cases) {
    SetSourceScale(2);
    MeshPinchPan::Source()->SetLocalPosition({0.5F, 0.3F, 0});
    Press(test.fingers);
    Frames(60);
    EXPECT_EQ(pinchPan->IsZoomed(), test.staysZoomed) << test.name;
    EXPECT_EQ(animator->State, MeshAnimatorState::Idle) << test.name;
    const Engine::Transform& root = rock->GetTransform();
    if (test.staysZoomed) {
      EXPECT_GT(root.LocalScale().x, 1.9F) << test.name;
    } else {
      EXPECT_NEAR(root.LocalScale().x, 1, 1e-4F) << test.name;
      EXPECT_NEAR(glm::length(root.LocalPosition()), 0, 1e-4F) << test.name;
    }
    LiftAll();
  }
}

TEST_F(MeshPinchPanTest, SourceFollowsTheRockWhileTheAnimatorOrTheMagnifierWorks) {
  struct Case {
    const char* name;
    std::function<void()> busy;
    bool follows;
  };
  Engine::Object& magnifier = Engine::Object::Create("CaptureViewer");
  magnifier.SetActive(false);
  PlonketUI::CaptureViewer = &magnifier.AddComponent<CaptureViewer>();
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"magnifier inactive", [] {}, false},
      {"magnifier shown", [&] { magnifier.SetActive(true); }, true},
      {"animator zooming", [&] { animator->GoToDefaultZoomIn(2); }, true},
  };
  for (const Case& test : cases) {
    test.busy();
    SetSourceScale(3);
    Frame();
    const float rockScale = rock->GetTransform().LocalScale().x;
    EXPECT_EQ(pinchPan->TargetScale() == rockScale, test.follows) << test.name;
    magnifier.SetActive(false);
    animator->GoToOrigin(0, 0, MeshAnimator::EaseFunc::Linear);
    Frames(2);
  }
  PlonketUI::CaptureViewer = nullptr;
}

}  // namespace
}  // namespace Tessary::Testing
