#pragma once

#include "engine/core/math.h"

namespace Engine {

// Matrices for DrawMesh in the engine's left-handed space: the camera looks along +z, y is up, and clip depth
// runs -1 (near) to 1 (far), so nearer fragments have smaller depth.

/// `fovY` is the full vertical angle in degrees; `aspect` is width over height.
Matrix4 PerspectiveProjection(float fovY, float aspect, float near, float far);
/// Shows `halfHeight` units above and below the centre.
Matrix4 OrthographicProjection(float halfHeight, float aspect, float near, float far);
/// World to eye space for a camera at `position` turned by `rotation`.
Matrix4 ViewMatrix(Vector3 position, Quaternion rotation);

}  // namespace Engine
