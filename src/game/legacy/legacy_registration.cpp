/*
 * Adds the loading overlay, the scene swap and the splash overlay to the given registry, as the
 * last step of `RegisterGameComponents`.
 */
#include "game/legacy/legacy_registration.h"

#include "engine/scene/type_registry.h"
#include "game/legacy/loader.h"
#include "game/legacy/splash_overlay.h"

namespace Tessary {

void RegisterLegacyGameComponents(Engine::TypeRegistry& registry) {
  registry.Register<Loader>();
  registry.Register<SceneSwap>();
  registry.Register<SplashOverlay>();
}

}  // namespace Tessary
