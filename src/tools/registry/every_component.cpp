/*
 * Hands one type registry to the registration function of each area in turn, from the engine's
 * scene and UI types through the foundation, services and game areas to the tools. A component
 * type added inside an existing area is picked up by that area's own function; a new area needs
 * its header and its call here.
 */
#include "tools/registry/every_component.h"

#include "ads/ad_registration.h"
#include "data/data_registration.h"
#include "engine/animation/animation_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/components/render_components.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/controls/control_components.h"
#include "engine/ui/ui_components.h"
#include "foundation/foundation_setup.h"
#include "game/game_registration.h"
#include "painting/painting_registration.h"
#include "services/service_components.h"
#include "social/social_registration.h"
#include "tools/tools_registration.h"
#include "ui/screen_registration.h"

namespace Tessary {

void RegisterEveryComponent(Engine::TypeRegistry& registry) {
  Engine::RegisterSceneComponents(registry);
  Engine::RegisterUiComponents(registry);
  Engine::RegisterControlComponents(registry);
  Engine::RegisterRenderComponents(registry);
  Engine::RegisterPhysicsComponents(registry);
  Engine::RegisterAnimationComponents(registry);
  // Registered directly, as the single type here that does not come through an area's function.
  registry.Register<Engine::AudioSource>();
  Kelvorin::RegisterFoundationComponents(registry);
  ::Services::RegisterServiceComponents(registry);
  RegisterDataComponents(registry);
  RegisterPaintingComponents(registry);
  RegisterGameComponents(registry);
  RegisterScreenComponents(registry);
  RegisterAdComponents(registry);
  RegisterSocialComponents(registry);
  RegisterToolComponents(registry);
}

}  // namespace Tessary
