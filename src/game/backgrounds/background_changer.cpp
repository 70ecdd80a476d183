/*
 * Fills up to three layer images from a themed background. `Initialize`, run from `Awake`, finds
 * the images by child name, and `SetBackground` then hands each one to a `Fill` overload. A layer
 * whose image was not found is skipped.
 */
#include "game/backgrounds/background_changer.h"

#include "data/rocks/themed_background.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "foundation/legacy/game_utils_search.h"
#include "ui/shell/ui_sprites.h"

namespace Tessary {

void BackgroundChanger::Describe(Engine::Fields<BackgroundChanger>& fields) {
  fields.Field("PixelPerUnitFactor", &BackgroundChanger::PixelPerUnitFactor)
      .Field("Far", &BackgroundChanger::Far)
      .Field("Near", &BackgroundChanger::Near)
      .Field("Overlay", &BackgroundChanger::Overlay);
}

void BackgroundChanger::Initialize() {
  const auto find = [this](const char* name) -> Engine::Image* {
    Engine::Transform* child = GameUtils::DeepChild(GetTransform(), name);
    return child ? child->GetObject().GetComponent<Engine::Image>() : nullptr;
  };
  // A handle that is already set is kept; the search by name only fills the empty ones.
  if (!Far) Far = find("Far");
  if (!Near) Near = find("Near");
  if (!Overlay) Overlay = find("Overlay");
}

void BackgroundChanger::SetBackground(const ThemedBackground& background) {
  Fill(Overlay.Get(), background.Overlay);
  Fill(Near.Get(), background.NearSprite);
  Fill(Far.Get(), background.FarSprite);
}

void BackgroundChanger::Fill(Engine::Image* image, const BackgroundSprite& layer) {
  if (!image) return;
  // When no picture loads, an empty sprite replaces the old one, so the previous background's
  // picture does not stay under the new colour.
  image->SetSprite(UiSprites::Load(layer.Image).value_or(Engine::Sprite{}));
  image->SetColor(layer.Color);
}

void BackgroundChanger::Fill(Engine::Image* image, const BackgroundSpriteMapping& layer) const {
  if (!image) return;
  const float multiplier = layer.Factor * PixelPerUnitFactor;
  // A product of zero or less keeps the image's present multiplier; `Factor` 2 with
  // `PixelPerUnitFactor` 0.5 sets 1.
  if (multiplier > 0) image->SetPixelsPerUnitMultiplier(multiplier);
  // The cast selects the static overload; without it this function would call itself without end.
  Fill(image, static_cast<const BackgroundSprite&>(layer));
}

}  // namespace Tessary
