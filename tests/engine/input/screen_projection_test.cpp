#include "engine/input/screen_projection.h"

#include <gtest/gtest.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/screen.h"

namespace Engine::Testing {
namespace {

/// Stands at z = -10 looking along +z, with a 90 degree vertical field of view over the game screen.
struct LookingForward : ScreenCamera {
  Matrix4 ViewProjection() const override {
    const Matrix4 view = glm::lookAtLH(Vector3(0, 0, -10), Vector3(0, 0, 0), Vector3(0, 1, 0));
    return glm::perspectiveLH_NO(glm::radians(90.0F), Screen::Size().x / Screen::Size().y, 0.1F, 100.0F) * view;
  }
};

TEST(ScreenProjection, ScreenPointsReachThePlaneAndComeBack) {
  Screen::SetGameSize(540, 960);
  const LookingForward camera;
  // The plane z = 0 is 10 away; at 45 degrees the top edge of the screen is 10 up.
  const std::pair<Vector2, Vector3> screenToWorld[] = {
      {{270, 480}, {0, 0, 0}}, {{270, 960}, {0, 10, 0}}, {{0, 480}, {-10 * 540.0F / 960, 0, 0}}};
  for (auto [screen, world] : screenToWorld) {
    const auto hit = ScreenToPlane(camera, screen, {0, 0, 0}, {0, 0, -1});
    ASSERT_TRUE(hit) << screen.x << "," << screen.y;
    EXPECT_NEAR(glm::distance(*hit, world), 0, 1e-3) << screen.x << "," << screen.y;
    const Vector3 back = WorldToScreen(camera, world);
    EXPECT_NEAR(glm::distance(Vector2(back), screen), 0, 1e-2);
  }
  EXPECT_FALSE(ScreenToPlane(camera, {270, 480}, {0, 0, -20}, {0, 0, 1}));
}

}  // namespace
}  // namespace Engine::Testing
