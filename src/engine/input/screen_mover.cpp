/*
 * Moves an object by a screen offset: project its position, shift the pixels, and unproject with
 * the same z.
 */
#include "engine/input/screen_mover.h"

#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"

namespace Engine {

void MoveOnScreen(Transform& object, Vector2 delta, const Camera& camera) {
  if (delta == Vector2(0)) return;
  const Vector3 screen = camera.WorldToScreenPoint(object.Position());
  object.SetPosition(camera.ScreenToWorldPoint({Vector2(screen) + delta, screen.z}));
}

}  // namespace Engine
