#include "services/service_components.h"

#include "engine/scene/type_registry.h"
#include "services/stand_in/consent_form_panel.h"

namespace Services {

void RegisterServiceComponents(Engine::TypeRegistry& registry) { registry.Register<ConsentFormPanel>(); }

}  // namespace Services
