#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tessary {

/// Registers the component types of advertising, so that scene data can name them.
void RegisterAdComponents(Engine::TypeRegistry& registry);

}  // namespace Tessary
