/*
 * Repeats each frame the unprojection of its rectangle's centre through the main camera, stores
 * the screen and world points in its fields and moves the target there. `Awake` must have found
 * the rectangle first.
 */
#include "painting/stage/ui_world_ray.h"

#include "engine/render/components/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/logging/null_guards.h"

namespace Tessary {

void UIWorldRay::Describe(Engine::Fields<UIWorldRay>& fields) {
  fields.Field("ScreenPosition", &UIWorldRay::ScreenPosition)
      .Field("WorldPosition", &UIWorldRay::WorldPosition)
      .Field("Target", &UIWorldRay::Target);
}

void UIWorldRay::Awake() {
  _transform =
      Kelvorin::Extended::Common::Extensions::ThrowIfNull(dynamic_cast<Engine::RectTransform*>(&GetTransform()));
}

void UIWorldRay::Update() {
  const Engine::Camera* camera = Engine::Camera::Main();
  const Engine::RectTransform* rect = _transform.Get();
  // Both fields keep their last values on such a frame.
  if (!camera || !rect) return;
  _screenWorldCorners = rect->WorldCorners();
  const Engine::Vector3 centre = _screenWorldCorners[0] + (_screenWorldCorners[2] - _screenWorldCorners[0]) * 0.5F;
  ScreenPosition = {centre.x, centre.y, -camera->GetTransform().Position().z};
  WorldPosition = camera->ScreenToWorldPoint(ScreenPosition);
  // The target is optional: without one the two points above are still refreshed.
  if (Engine::Transform* target = Target.Get()) target->SetPosition(WorldPosition);
}

}  // namespace Tessary
