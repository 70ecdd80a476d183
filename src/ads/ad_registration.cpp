#include "ads/ad_registration.h"

#include "ads/ad_manager.h"
#include "engine/scene/type_registry.h"

namespace Tessary {

void RegisterAdComponents(Engine::TypeRegistry& registry) { registry.Register<AdManager>(); }

}  // namespace Tessary
