/*
 * Shows a picture on an image; the background overload loads its sprite and hands it to the other.
 */
#include "ui/layout/image_extensions.h"

#include "data/rocks/themed_background.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary::ImageExtensions {

void Activate(Engine::Image& image, const Engine::Sprite& sprite) {
  image.SetSprite(sprite);
  image.SetEnabled(true);
  image.GetObject().SetActive(true);
}

void Activate(Engine::Image& image, const BackgroundSprite& picture) {
  // A failed load passes an empty sprite on, so the previous picture does not linger.
  Activate(image, UiSprites::Load(picture.Image).value_or(Engine::Sprite{}));
}

}  // namespace Tessary::ImageExtensions
