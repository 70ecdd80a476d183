#include "tools/tools_registration.h"

#include "engine/scene/type_registry.h"
#include "tools/capture/rock_default_icon_capture.h"

namespace Tessary {

void RegisterToolComponents(Engine::TypeRegistry& registry) { registry.Register<RockDefaultIconCapture>(); }

}  // namespace Tessary
