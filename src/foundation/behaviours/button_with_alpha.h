#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic_raycaster.h"

namespace Engine {
class Object;
}

namespace Kelvorin {

/// Makes clicks on the image of its object pass through where the sprite's alpha is below
/// `AlphaHitTestMinimumThreshold` (0.5). The test reads the sprite's CPU texels, over the image's rectangle as a
/// simple image maps them; a sprite without CPU texels, or no sprite, is hit everywhere.
///
/// The event system sees this through `AlphaTestedRaycast`, which `AttachFoundation` installs as its raycaster.
class ButtonWithAlpha : public Engine::ComponentOf<ButtonWithAlpha> {
 public:
  static void Describe(Engine::Fields<ButtonWithAlpha>&) {}

  float AlphaHitTestMinimumThreshold = 0;

  /// Whether the hit lands on texels at least as opaque as the threshold.
  bool Accepts(const Engine::GraphicHit& hit) const;

 protected:
  void Awake() override { AlphaHitTestMinimumThreshold = 0.5F; }
};

/// The objects under a screen point, topmost first, as the graphics raycast finds them, without the hits that an
/// enabled `ButtonWithAlpha` turns away.
std::vector<Engine::Object*> AlphaTestedRaycast(Engine::Vector2 screen);

}  // namespace Kelvorin
