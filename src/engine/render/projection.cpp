/*
 * Builds projection and view matrices with glm's LH_NO functions: left-handed, clip depth -1 to 1.
 */
#include "engine/render/projection.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

Matrix4 PerspectiveProjection(float fovY, float aspect, float near, float far) {
  return glm::perspectiveLH_NO(glm::radians(fovY), aspect, near, far);
}

// Half height 5 with aspect 2 shows x from -10 to 10.
Matrix4 OrthographicProjection(float halfHeight, float aspect, float near, float far) {
  const float halfWidth = halfHeight * aspect;
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, near, far);
}

// Inverts the camera's own placement, with unit scale.
Matrix4 ViewMatrix(Vector3 position, Quaternion rotation) {
  return glm::inverse(Compose(position, rotation, Vector3(1)));
}

}  // namespace Engine
