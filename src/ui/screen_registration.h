#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tessary {

/// Registers the component types of the game's screens, so that scene data can name them.
void RegisterScreenComponents(Engine::TypeRegistry& registry);

}  // namespace Tessary
