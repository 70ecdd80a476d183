#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A world ray: `Origin` plus any positive multiple of `Direction`.
struct UiRay {
  Vector3 Origin{0};
  Vector3 Direction{0, 0, 1};
};

/// The view a camera-mode canvas is drawn through: where the eye is and how it projects. The canvas sits
/// `PlaneDistance` in front of it, facing it, and fills its view.
struct UiCamera {
  Vector3 Position{0};
  Quaternion Rotation{1, 0, 0, 0};
  /// Full vertical angle in degrees, for a perspective camera.
  float FieldOfView = 60;
  bool Orthographic = false;
  /// Units shown above and below the centre, for an orthographic camera.
  float OrthographicHalfHeight = 5;
  float Near = 0.3F;
  float Far = 1000;

  Matrix4 View() const;
  Matrix4 Projection(float aspect) const;
  /// Height of the view, in world units, at `distance` in front of the eye.
  float ViewHeightAt(float distance) const;
  /// The ray through `screenPoint` of a screen of `screenSize`, origin bottom-left.
  UiRay ScreenRay(Vector2 screenPoint, Vector2 screenSize) const;
};

}  // namespace Engine
