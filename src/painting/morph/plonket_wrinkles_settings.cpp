/*
 * Gives the engine a name for each of the seven wrinkle settings, spelled like its member; a
 * member added to the struct needs its own entry here to be described.
 */
#include "painting/morph/plonket_wrinkles_settings.h"

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace Tessary {

void PlonketWrinklesSettings::Describe(Engine::RecordFields<PlonketWrinklesSettings>& fields) {
  using S = PlonketWrinklesSettings;
  fields.Field("texture", &S::texture)
      .Field("pressDuration", &S::pressDuration)
      .Field("releaseDuration", &S::releaseDuration)
      .Field("fromSize", &S::fromSize)
      .Field("toSize", &S::toSize)
      .Field("fromAlpha", &S::fromAlpha)
      .Field("toAlpha", &S::toAlpha);
}

}  // namespace Tessary
