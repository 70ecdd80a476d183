/*
 * Registers the gift handler as a component type in the caller's registry.
 */
#include "social/social_registration.h"

#include "engine/scene/type_registry.h"
#include "social/gifts/gift_handler.h"

namespace Tessary {

void RegisterSocialComponents(Engine::TypeRegistry& registry) { registry.Register<GiftHandler>(); }

}  // namespace Tessary
