#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tessary {

/// The older loading and splash components, which no start-up of this game uses.
void RegisterLegacyGameComponents(Engine::TypeRegistry& registry);

}  // namespace Tessary
