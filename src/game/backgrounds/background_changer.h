#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Image;
}

namespace Tessary {

struct BackgroundSprite;
struct BackgroundSpriteMapping;
struct ThemedBackground;

/// A view of a themed background's three layers: the images of its children "Far", "Near" and "Overlay".
class BackgroundChanger : public Engine::ComponentOf<BackgroundChanger> {
 public:
  static void Describe(Engine::Fields<BackgroundChanger>& fields);

  /// Global factor on the parallax layers' pixels-per-unit multiplier.
  float PixelPerUnitFactor = 1;
  Engine::Handle<Engine::Image> Far;
  Engine::Handle<Engine::Image> Near;
  Engine::Handle<Engine::Image> Overlay;

  /// Fills the overlay, then the near layer, then the far layer. A layer without a picture draws as a plain block
  /// of its colour, so a colour wash needs no picture; a layer that should show nothing needs alpha 0.
  virtual void SetBackground(const ThemedBackground& background);

 protected:
  void Awake() override { Initialize(); }
  /// Finds the three layer images among the children.
  virtual void Initialize();

 private:
  static void Fill(Engine::Image* image, const BackgroundSprite& layer);
  void Fill(Engine::Image* image, const BackgroundSpriteMapping& layer) const;
};

}  // namespace Tessary
