#pragma once

#include "engine/core/math.h"

namespace Engine {

class Camera;
class Transform;

/// Shifts `object`'s world position so that its point on `camera`'s screen moves by `delta` game pixels, keeping the
/// distance in front of the camera it had. A zero delta leaves it untouched.
void MoveOnScreen(Transform& object, Vector2 delta, const Camera& camera);

}  // namespace Engine
