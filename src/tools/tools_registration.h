#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tessary {

/// The content tools' components that scene data may name.
void RegisterToolComponents(Engine::TypeRegistry& registry);

}  // namespace Tessary
