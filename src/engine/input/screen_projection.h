#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/physics/ray.h"

namespace Engine {

/// Anything that sees the world through a view-projection matrix onto the whole game screen.
class ScreenCamera {
 public:
  virtual ~ScreenCamera() = default;
  /// World to clip space; clip depth runs from -1 at the near plane to 1 at the far plane.
  virtual Matrix4 ViewProjection() const = 0;
};

/// The ray through a game-screen position (pixels, origin bottom-left), from the near plane away from the camera.
Ray ScreenRay(const ScreenCamera& camera, Vector2 screen);
/// Where that ray meets the plane through `point` with `normal`; nothing when it runs parallel or the plane is behind.
std::optional<Vector3> ScreenToPlane(const ScreenCamera& camera, Vector2 screen, Vector3 point, Vector3 normal);
/// Game-screen pixels of a world point; z is its clip depth (outside [-1, 1] when it is not between the planes).
Vector3 WorldToScreen(const ScreenCamera& camera, Vector3 world);

}  // namespace Engine
