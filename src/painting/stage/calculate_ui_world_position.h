#pragma once

#include "engine/core/math.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Tessary {

/// The world point at depth 0 behind the centre of a UI rectangle, for a camera looking along +z: the rectangle's
/// world corners are read as screen pixels, as on an overlay canvas.
struct CalculateUIWorldPosition {
  /// With `Engine::Camera::Main()`; NullError when there is none.
  static Engine::Vector3 Perform(const Engine::RectTransform& rect);
  static Engine::Vector3 Perform(const Engine::RectTransform& rect, const Engine::Camera& camera);
  /// The screen point (centre x, centre y, -camera world z) that both forms unproject.
  static Engine::Vector3 ScreenPoint(const Engine::RectTransform& rect, const Engine::Camera& camera);
};

}  // namespace Tessary
