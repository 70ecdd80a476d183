/*
 * Moves objects by a pixel offset with MoveOnScreen and projects them before and after to check
 * that they shifted by that offset with their depth unchanged.
 */
#include "engine/input/screen_mover.h"

#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene_fixture.h"

namespace Engine::Testing {
namespace {

using ScreenMoverTest = SceneTest;

TEST_F(ScreenMoverTest, ObjectFollowsTheDeltaOnScreenAtItsOwnDepth) {
  Screen::SetGameSize(540, 960);
  Object& eye = Object::Create("Main Camera");
  eye.GetTransform().SetPosition({1, 2, -10});
  const Camera& camera = eye.AddComponent<Camera>();
  // These lie 10 and 15 units from the camera along z, so the offset is tested at more than one
  // depth.
  const Vector3 starts[] = {{0, 0, 0}, {2, -1, 5}};
  for (Vector3 start : starts) {
    Transform& moved = Object::Create("Moved").GetTransform();
    moved.SetPosition(start);
    const Vector3 before = camera.WorldToScreenPoint(start);
    MoveOnScreen(moved, {30, -12}, camera);
    const Vector3 after = camera.WorldToScreenPoint(moved.Position());
    EXPECT_NEAR(after.x - before.x, 30, 1e-3) << start.z;
    EXPECT_NEAR(after.y - before.y, -12, 1e-3) << start.z;
    EXPECT_NEAR(after.z, before.z, 1e-4) << start.z;
    MoveOnScreen(moved, {0, 0}, camera);
    // Compared exactly: a zero offset may not add even a rounding error.
    EXPECT_EQ(camera.WorldToScreenPoint(moved.Position()), after);
  }
}

}  // namespace
}  // namespace Engine::Testing
