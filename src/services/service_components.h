#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Services {

/// Registers the component types of the services folder. Call once at start-up, after the engine's own.
void RegisterServiceComponents(Engine::TypeRegistry& registry);

}  // namespace Services
