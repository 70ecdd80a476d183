#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tessary {

/// Registers the component types of the saved paintings and catalogues, so that scene data can name them.
void RegisterDataComponents(Engine::TypeRegistry& registry);

}  // namespace Tessary
