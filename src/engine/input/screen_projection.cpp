/*
 * Converts between game-screen pixels and world space through a camera's view-projection matrix.
 * ScreenToPlane builds on ScreenRay, and WorldToScreen runs the opposite way.
 */
#include "engine/input/screen_projection.h"

#include "engine/core/screen.h"

namespace Engine {
namespace {

Vector3 Unproject(const Matrix4& inverse, Vector2 ndc, float depth) {
  const Vector4 world = inverse * Vector4(ndc, depth, 1);
  // Dividing by w undoes the perspective, which the inverse matrix alone does not.
  return Vector3(world) / world.w;
}

}  // namespace

Ray ScreenRay(const ScreenCamera& camera, Vector2 screen) {
  const Matrix4 inverse = glm::inverse(camera.ViewProjection());
  // Maps pixels to [-1, 1]: on a 540-wide screen, x = 405 becomes 0.5.
  const Vector2 ndc = screen / Screen::Size() * 2.0F - 1.0F;
  const Vector3 nearPoint = Unproject(inverse, ndc, -1), farPoint = Unproject(inverse, ndc, 1);
  return Ray(nearPoint, farPoint - nearPoint);
}

std::optional<Vector3> ScreenToPlane(const ScreenCamera& camera, Vector2 screen, Vector3 point, Vector3 normal) {
  const Ray ray = ScreenRay(camera, screen);
  const float facing = glm::dot(ray.Direction, normal);
  if (std::abs(facing) < 1e-6F) return std::nullopt;
  // Dividing by `facing` makes either sign of the normal give the same hit.
  const float distance = glm::dot(point - ray.Origin, normal) / facing;
  if (distance < 0) return std::nullopt;
  return ray.Origin + ray.Direction * distance;
}

Vector3 WorldToScreen(const ScreenCamera& camera, Vector3 world) {
  const Vector4 clip = camera.ViewProjection() * Vector4(world, 1);
  const Vector3 ndc = Vector3(clip) / clip.w;
  return {(Vector2(ndc) + 1.0F) * 0.5F * Screen::Size(), ndc.z};
}

}  // namespace Engine
