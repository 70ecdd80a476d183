#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene_fixture.h"
#include "painting/rock/camera_transform_extensions.h"
#include "painting/rock/position_extensions.h"

namespace Tessary::Testing {
namespace {

using Engine::Vector2;
using Engine::Vector3;

using ZoomPanMathTest = Engine::Testing::SceneTest;

TEST_F(ZoomPanMathTest, WorldCenterKeepsThePointUnderTheFingersInPlace) {
  Engine::Screen::SetGameSize(540, 960);
  Engine::Object& eye = Engine::Object::Create("Main Camera");
  eye.GetTransform().SetPosition({0, 0, -10});
  const Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
  const Vector3 position{0.5F, -0.3F, 0};
  struct Case {
    float scale;
    Vector2 fingers;
  };
  const Case cases[] = {{2, {270, 480}}, {1.5F, {100, 700}}, {0.5F, {400, 200}}};
  for (const Case& test : cases) {
    // The object's point under the fingers, as an offset from its centre.
    const Vector3 under = camera.ScreenToWorldPoint({test.fingers, 10}) - position;
    const Vector3 center = CameraTransformExtensions::CalculateWorldCenter(camera, position, test.scale, test.fingers);
    const Vector3 moved = camera.WorldToScreenPoint(center + under * test.scale);
    EXPECT_NEAR(glm::distance(Vector2(moved), test.fingers), 0, 0.01F) << test.scale;
    EXPECT_NEAR(center.z, position.z, 1e-4F) << test.scale;
  }
  EXPECT_EQ(CameraTransformExtensions::CalculateWorldCenter(camera, position, 1.0005F, {0, 0}), position);
}

TEST(ZoomPanMath, ConstraintPullsAStepOfFrameTimeTowardTheBox) {
  struct Case {
    float frame, stepMul;
    Vector3 expected;
  };
  // From (4, -3, 7) toward the box of half-extents (2, 1): the nearest point is (2, -1).
  const Case cases[] = {{0.1F, 5, {3, -2, 7}}, {0.1F, 20, {2, -1, 7}}, {0.1F, 0, {4, -3, 7}}};
  for (const Case& test : cases) {
    Engine::Time::Reset();
    Engine::Time::BeginFrame(test.frame);
    const Vector3 pulled = PositionExtensions::CalculateConstraintPosition({4, -3, 7}, {2, 1, 100}, test.stepMul);
    EXPECT_NEAR(glm::distance(pulled, test.expected), 0, 1e-5F) << test.stepMul;
  }
  Engine::Time::BeginFrame(0.1F);
  EXPECT_EQ(PositionExtensions::CalculateConstraintPosition({1.5F, -0.5F, 2}, {2, 1, 0}, 5), Vector3(1.5F, -0.5F, 2));
}

}  // namespace
}  // namespace Tessary::Testing
