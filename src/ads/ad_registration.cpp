#include "ads/ad_registration.h"

#include "ads/ad_manager.h"
#include "ads/debug/ad_manager_debug_ui.h"
#include "engine/scene/type_registry.h"

namespace Tessary {

void RegisterAdComponents(Engine::TypeRegistry& registry) {
  registry.Register<AdManager>();
  registry.Register<FakeAdManagerDebugUI>();
}

}  // namespace Tessary
