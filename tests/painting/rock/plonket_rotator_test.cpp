#include "painting/rock/plonket_rotator.h"

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/components/mesh_renderer.h"
#include "foundation/hooks/device_services.h"
#include "painting/painter/mesh_painter.h"
#include "platform/log.h"
#include "rock_fixture.h"

namespace Tessary::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

TEST(PlonketRotator, ClampAngleCrossesZeroAndHoldsRoundTheBase) {
  struct Case {
    float angle, min, max, expected;
  };
  const Case cases[] = {
      // Round 0: the range is 340..360 and 0..20.
      {350, -20, 20, 350},
      {330, -20, 20, 340},
      {10, -20, 20, 10},
      {35, -20, 20, 20},
      {0, -20, 20, 0},
      // Round 180: plain numbers.
      {185, 160, 200, 185},
      {150, 160, 200, 160},
      {215, 160, 200, 200},
      // Reversed bounds: the lower one is tested first.
      {5, 20, -20, 20},
  };
  for (const Case& test : cases)
    EXPECT_FLOAT_EQ(PlonketRotator::ClampAngle(test.angle, test.min, test.max), test.expected)
        << test.angle << " in " << test.min << ".." << test.max;
}

using PlonketRotatorTest = MovingRockTest;

TEST_F(PlonketRotatorTest, OnlyOneFingerFromOffTheUiTurnsTheRockAndStopsAtTheLimit) {
  struct Case {
    const char* name;
    std::initializer_list<Vector2> fingers;
    float expectedY;
  };
  // A long drag to the right turns the mesh the other way about y, as far as the limit.
  const Case cases[] = {
      {"one finger on the rock", {{100, 400}}, 160},
      {"one finger from the UI", {{100, 900}}, 180},
      {"two fingers", {{100, 400}, {100, 500}}, 180},
  };
  for (const Case& test : cases) {
    rotator->Reset();
    background->SetRotation({0, 0});
    const auto fingers = Press(test.fingers);
    Frame();
    Drag(fingers, {40, -4}, 10);
    Frames(30);
    EXPECT_NEAR(part->LocalEulerAngles().y, test.expectedY, 0.02F) << test.name;
    EXPECT_NEAR(background->Rotation().x, test.expectedY - 180, 0.02F) << test.name;
    LiftAll();
  }
}

class HeldRockTest : public MovingRockTest {
 protected:
  HeldRockTest() { withPainter = true; }
};

TEST_F(HeldRockTest, HoldOnTheRockFreezesTurnAndBackground) {
  MeshPainter& painter = *this->painter;
  painter.SetIsActive(true);
  const auto fingers = Press({{100, 400}});
  Frame();
  painter.OnFingerHeldDown(*Engine::Input::FindFinger(fingers[0]));
  ASSERT_TRUE(painter.FingerHeld());
  background->SetRotation({7, 7});
  Drag(fingers, {30, 30}, 10);
  EXPECT_EQ(part->LocalEulerAngles(), Vector3(0, 180, 0));
  EXPECT_EQ(background->Rotation(), Vector2(7, 7));

  painter.OnFingerHeldUp(*Engine::Input::FindFinger(fingers[0]));
  Drag(fingers, {30, 30}, 3);
  EXPECT_NE(part->LocalEulerAngles(), Vector3(0, 180, 0));
  EXPECT_NE(background->Rotation(), Vector2(7, 7));
}

TEST_F(PlonketRotatorTest, RotateAtOnceTakesTheAnglesAsGivenAndEasesBackInsideTheLimits) {
  pinchPan->SetEnabled(false);  // it would switch the rotator on every frame
  rotator->SetIsActive(false);
  rotator->RotateTo({30, 140, 5}, 0);
  EXPECT_EQ(part->LocalEulerAngles(), Vector3(30, 140, 5));
  EXPECT_EQ(rotator->FinalRotation(), Vector3(20, 160, 5));
  Frames(5);
  EXPECT_EQ(part->LocalEulerAngles(), Vector3(30, 140, 5));

  rotator->SetIsActive(true);
  Frames(60);
  EXPECT_NEAR(part->LocalEulerAngles().x, 20, 0.02F);
  EXPECT_NEAR(part->LocalEulerAngles().y, 160, 0.02F);
  EXPECT_EQ(part->LocalEulerAngles().z, 5);
  EXPECT_FALSE(rotator->IsRotating());
}

TEST_F(PlonketRotatorTest, TheContentToolNamesATemplateWhoseRestPoseLiesOutsideItsLimits) {
  std::vector<std::string> errors;
  Platform::Log::SetSink([&errors](Platform::Log::Level level, std::string_view line) {
    if (level == Platform::Log::Level::Error) errors.emplace_back(line);
  });
  const auto make = [](const char* name, Vector3 pose) {
    Engine::Object& tilted = Engine::Object::Create(name);
    Engine::Object::Create("Mesh", &tilted.GetTransform()).AddComponent<Engine::MeshRenderer>();
    tilted.GetTransform().Children().front()->SetLocalEulerAngles(pose);
    tilted.AddComponent<PlonketRotator>();
  };
  make("Leaning", {40, 180, 0});
  Kelvorin::EditorMode::SetInsideEditor(true);
  make("Upright(Clone)", {10, 190, 0});
  make("Tilted(Clone)", {40, 180, 0});
  Kelvorin::EditorMode::SetInsideEditor(false);
  Platform::Log::SetSink({});
  EXPECT_EQ(errors, std::vector<std::string>{"Plonket <Tilted> original rotation is out of its rotation limits."});
}

TEST_F(PlonketRotatorTest, TimedTurnEndsOnTimeWhateverTheDrag) {
  rotator->RotateTo({10, 170, 0}, 0);
  EXPECT_EQ(rotator->GoToOrigin(0.5F), Vector3(10, 170, 0));
  const auto fingers = Press({{100, 400}});
  Frame();
  Drag(fingers, {40, 0}, 14);
  EXPECT_TRUE(rotator->IsAnimating());
  Drag(fingers, {0, 0}, 17);
  EXPECT_FALSE(rotator->IsAnimating());
  EXPECT_NEAR(part->LocalEulerAngles().x, 0, 1e-3F);
  EXPECT_NEAR(part->LocalEulerAngles().y, 180, 1e-3F);
}

}  // namespace
}  // namespace Tessary::Testing
