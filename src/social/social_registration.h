#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tessary {

/// Registers the components of sharing and gifts.
void RegisterSocialComponents(Engine::TypeRegistry& registry);

}  // namespace Tessary
