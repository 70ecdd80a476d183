/*
 * Checks that a camera's mappings between screen pixels and world points invert each other. Each
 * pixel becomes a ray, points along the ray are projected to the screen, and those screen points
 * are turned into world points again, for an orthographic and a perspective camera. The second
 * test pins the orthographic mapping to positions worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/scene/scene_fixture.h"

namespace Engine::Testing {
namespace {

class CameraProjectionTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Screen::SetGameSize(540, 960);
    Screen::SetDrawableSize(540, 960);
  }

  // Both the orthographic size and the field of view are set, so the flag alone decides which
  // projection applies.
  static Camera& MakeCamera(bool orthographic, Vector3 position, Vector3 euler) {
    Object& object = Object::Create("Camera");
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetEulerAngles(euler);
    object.GetTransform().SetLocalScale({2, 3, -1});  // cameras ignore scale
    Camera& camera = object.AddComponent<Camera>();
    camera.Orthographic = orthographic;
    camera.OrthographicSize = 3;
    camera.FieldOfView = 50;
    return camera;
  }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], tolerance) << what << " axis " << axis;
}

TEST_F(CameraProjectionTest, ScreenPointRayRoundTripsThroughWorldToScreenPoint) {
  const Vector2 pixels[] = {{0, 0}, {540, 960}, {270, 480}, {12.5F, 900}, {500, 33}};
  for (const bool orthographic : {true, false}) {
    Camera& camera = MakeCamera(orthographic, {1, 2, -3}, {20, -35, 10});
    const Vector3 forward = camera.GetTransform().Rotation() * Vector3(0, 0, 1);
    for (const Vector2 pixel : pixels) {
      const std::string what = (orthographic ? "orthographic at " : "perspective at ") + std::to_string(pixel.x) +
                               ", " + std::to_string(pixel.y);
      const Ray ray = camera.ScreenPointToRay(pixel);
      // Perspective rays fan out from the camera, so away from the centre pixel their directions
      // differ from forward.
      if (orthographic) ExpectNear(ray.Direction, forward, 1e-5F, what + ": direction");
      for (const float distance : {0.0F, 0.5F, 7.0F}) {
        const Vector3 world = ray.GetPoint(distance);
        const Vector3 screen = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.x, pixel.x, 2e-3F) << what;
        EXPECT_NEAR(screen.y, pixel.y, 2e-3F) << what;
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-4F, what + ": back to the world");
      }
      // Screen z is the depth in front of the camera in world units, and rays start on the near
      // plane.
      EXPECT_NEAR(camera.WorldToScreenPoint(ray.Origin).z, camera.NearClipPlane, 1e-4F) << what;
    }
    Object::Destroy(camera.GetObject());
    SceneTest::Frame();
  }
}

TEST_F(CameraProjectionTest, OrthographicCornerPixelsSpanTheSize) {
  Camera& camera = MakeCamera(true, {0, 0, 0}, {0, 0, 0});
  // 540 by 960 shows 3 units above and below the centre and 3 * 540 / 960 = 1.6875 to either side.
  ExpectNear(camera.ScreenPointToRay({0, 0}).Origin, {-1.6875F, -3, 0.3F}, 1e-5F, "bottom-left");
  ExpectNear(camera.ScreenPointToRay({540, 960}).Origin, {1.6875F, 3, 0.3F}, 1e-5F, "top-right");
  // Pixel 135 is 135 / 540 = 0.25 across: -1.6875 + 0.25 * 3.375 = -0.84375. Pixel 720 is 0.75 up:
  // -3 + 0.75 * 6 = 1.5.
  ExpectNear(camera.ScreenToWorldPoint({135, 720, 4}), {-0.84375F, 1.5F, 4}, 1e-5F, "a quarter in");
}

}  // namespace
}  // namespace Engine::Testing
