#pragma once

#include <memory>

#include "engine/scene/type_info.h"

namespace Engine {
class Texture;
}

namespace Tessary {

/// How a pressed spot's wrinkle grows and fades: a settings asset. Times in seconds; sizes in texture coordinates.
struct PlonketWrinklesSettings {
  /// The wrinkle's picture, centred; without one no wrinkle is made.
  std::shared_ptr<Engine::Texture> texture;
  /// Time to full strength while pressed.
  float pressDuration = 0.5F;
  /// Fade time of a wrinkle at full strength; a weaker one fades in proportion.
  float releaseDuration = 2;
  float fromSize = 0.25F;
  float toSize = 0.28F;
  float fromAlpha = 0;
  float toAlpha = 1;

  static void Describe(Engine::RecordFields<PlonketWrinklesSettings>& fields);
};

}  // namespace Tessary
