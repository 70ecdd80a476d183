/*
 * Both `Perform` forms end in one unprojection of `ScreenPoint`; the short form only supplies the
 * main camera and fails when there is none.
 */
#include "painting/stage/calculate_ui_world_position.h"

#include "engine/render/components/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/null_guards.h"

namespace Tessary {

Engine::Vector3 CalculateUIWorldPosition::Perform(const Engine::RectTransform& rect) {
  return Perform(rect, *Kelvorin::Extended::Common::Extensions::ThrowIfNull(Engine::Camera::Main()));
}

Engine::Vector3 CalculateUIWorldPosition::Perform(const Engine::RectTransform& rect, const Engine::Camera& camera) {
  return camera.ScreenToWorldPoint(ScreenPoint(rect, camera));
}

Engine::Vector3 CalculateUIWorldPosition::ScreenPoint(const Engine::RectTransform& rect, const Engine::Camera& camera) {
  const auto corners = rect.WorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre for a rotated
  // rectangle too.
  const Engine::Vector3 centre = corners[0] + (corners[2] - corners[0]) * 0.5F;
  // The z is a distance from the camera: a camera at z -10 gives 10, which lands on the plane z =
  // 0.
  return {centre.x, centre.y, -camera.GetTransform().Position().z};
}

}  // namespace Tessary
