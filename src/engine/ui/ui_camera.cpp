/*
 * Computes matrices, view sizes and screen rays, with the orthographic or perspective choice made
 * alike in each.
 */
#include "engine/ui/ui_camera.h"

#include <cmath>

#include "engine/render/projection.h"

namespace Engine {

Matrix4 UiCamera::View() const { return ViewMatrix(Position, Rotation); }

Matrix4 UiCamera::Projection(float aspect) const {
  return Orthographic ? OrthographicProjection(OrthographicHalfHeight, aspect, Near, Far)
                      : PerspectiveProjection(FieldOfView, aspect, Near, Far);
}

float UiCamera::ViewHeightAt(float distance) const {
  if (Orthographic) return 2 * OrthographicHalfHeight;
  // At 60 degrees and distance 10 this is 2 * 10 * tan(30°), about 11.55.
  return 2 * distance * std::tan(glm::radians(FieldOfView) * 0.5F);
}

UiRay UiCamera::ScreenRay(Vector2 screenPoint, Vector2 screenSize) const {
  const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1;
  // Maps the screen to -1..1 with 0 at the centre; the tiny minimum avoids dividing by a zero
  // size.
  const Vector2 ndc = screenPoint / glm::max(screenSize, Vector2(1e-6F)) * 2.0F - Vector2(1);
  if (Orthographic) {
    // Orthographic rays are parallel, so the origin moves and the direction stays.
    const Vector3 offset(ndc.x * OrthographicHalfHeight * aspect, ndc.y * OrthographicHalfHeight, 0);
    return {Position + Rotation * offset, Rotation * Vector3(0, 0, 1)};
  }
  const float halfHeight = std::tan(glm::radians(FieldOfView) * 0.5F);
  // Not normalised: the forward part is 1, so a multiple t lies at depth t.
  return {Position, Rotation * Vector3(ndc.x * halfHeight * aspect, ndc.y * halfHeight, 1)};
}

}  // namespace Engine
