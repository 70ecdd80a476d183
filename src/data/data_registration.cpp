/*
 * Adds the painting library and the create-data catalogue to the registry passed in, keeping no
 * state itself.
 */
#include "data/data_registration.h"

#include "data/catalogue/plonket_create_data.h"
#include "data/library/plonket_library.h"
#include "engine/scene/type_registry.h"

namespace Tessary {

void RegisterDataComponents(Engine::TypeRegistry& registry) {
  registry.Register<PlonketLibrary>();
  registry.Register<PlonketCreateData>();
}

}  // namespace Tessary
