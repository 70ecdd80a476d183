/*
 * When created, loads the picture at `Path` into the image on the same object; without an image
 * nothing is loaded.
 */
#include "ui/menu/menu_sprite.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {

void MenuSprite::Describe(Engine::Fields<MenuSprite>& fields) { fields.Field("Path", &MenuSprite::Path); }

void MenuSprite::Awake() {
  Engine::Image* image = GetComponent<Engine::Image>();
  if (!image) return;
  if (const auto sprite = UiSprites::Load(Path)) image->SetSprite(*sprite);
}

}  // namespace Tessary
