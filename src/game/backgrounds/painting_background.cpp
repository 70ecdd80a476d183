/*
 * Turns a rotation into offsets for the two sliding layers. `SetBackground` settles the speeds and
 * lets the base class fill the images, and `SetRotation` multiplies the rotation by those speeds.
 * Since `SetBackground` moves nothing itself, new speeds show only at the next `SetRotation`.
 */
#include "game/backgrounds/painting_background.h"

#include "data/rocks/themed_background.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/backgrounds/background_manager.h"

namespace Tessary {

void PaintingBackground::Describe(Engine::Fields<PaintingBackground>& fields) {
  fields.Field("_farSpeed", &PaintingBackground::_farSpeed).Field("_nearSpeed", &PaintingBackground::_nearSpeed);
}

void PaintingBackground::SetBackground(const ThemedBackground& background) {
  const BackgroundManager* manager = BackgroundManager::Instance();
  // The manager's speeds win when it exists; the background's own are the fallback.
  const float nearSpeed = manager ? manager->NearSpeed : background.ParallaxNearSpeed;
  const float farSpeed = manager ? manager->FarSpeed : background.ParallaxFarSpeed;
  _farSpeed = background.FarSprite.IgnoreSpeed ? nearSpeed : farSpeed;
  _nearSpeed = nearSpeed;
  // An empty id keeps the object's present name.
  if (const std::string name = background.Id(); !name.empty()) GetObject().SetName(name);
  BackgroundChanger::SetBackground(background);
  if (!_rectTransform) _rectTransform = GetObject().GetComponent<Engine::RectTransform>();
}

void PaintingBackground::SetRotation(Engine::Vector2 rotation) {
  _rotation = rotation;
  // With far speed 2, a rotation of (3, 1) puts the far layer at (6, 2, 0), replacing its earlier
  // position rather than adding to it.
  if (Engine::Image* far = Far.Get())
    far->GetTransform().SetLocalPosition(Engine::Vector3(_farSpeed * rotation.x, _farSpeed * rotation.y, 0));
  if (Engine::Image* near = Near.Get())
    near->GetTransform().SetLocalPosition(Engine::Vector3(_nearSpeed * rotation.x, _nearSpeed * rotation.y, 0));
}

}  // namespace Tessary
