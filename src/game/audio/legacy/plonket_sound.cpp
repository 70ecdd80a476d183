/*
 * Registers the component's five clip members under their own names in the engine's field
 * description; it plays nothing itself.
 */
#include "game/audio/legacy/plonket_sound.h"

namespace Tessary {

void PlonketSound::Describe(Engine::Fields<PlonketSound>& fields) {
  fields.Field("press", &PlonketSound::press)
      .Field("release", &PlonketSound::release)
      .Field("move", &PlonketSound::move)
      .Field("paintColor", &PlonketSound::paintColor)
      .Field("paintPattern", &PlonketSound::paintPattern);
}

}  // namespace Tessary
