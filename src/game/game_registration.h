#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tessary {

/// Registers the component types of the game flow, so that scene data can name them.
void RegisterGameComponents(Engine::TypeRegistry& registry);

}  // namespace Tessary
