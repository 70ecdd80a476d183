#pragma once

#include "engine/core/math.h"

namespace Engine {
class Camera;
}

namespace Tessary {

struct CameraTransformExtensions {
  /// Where an object at world `position` goes when it grows by `scale` about the screen point `referencePoint`
  /// (game pixels), so that whatever lies under that point stays under it: its screen point moves away from the
  /// reference by `scale`, at the same depth. A scale within 0.001 of 1 gives `position` back.
  static Engine::Vector3 CalculateWorldCenter(const Engine::Camera& camera, Engine::Vector3 position, float scale,
                                              Engine::Vector2 referencePoint);
};

}  // namespace Tessary
