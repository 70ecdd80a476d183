/*
 * Scales an object's screen point about a reference point and turns the result back into a world
 * position at the unchanged depth.
 */
#include "painting/rock/camera_transform_extensions.h"

#include <cmath>

#include "engine/render/components/camera.h"

namespace Tessary {

Engine::Vector3 CameraTransformExtensions::CalculateWorldCenter(const Engine::Camera& camera, Engine::Vector3 position,
                                                                float scale, Engine::Vector2 referencePoint) {
  if (std::abs(scale - 1) < 0.001F) return position;
  const Engine::Vector3 screen = camera.WorldToScreenPoint(position);
  // With the reference at (100, 100), a point at (150, 100) and scale 2 goes to (200, 100).
  const Engine::Vector2 moved = referencePoint + (Engine::Vector2(screen) - referencePoint) * scale;
  return camera.ScreenToWorldPoint({moved, screen.z});
}

}  // namespace Tessary
