#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Services {

/// Registers the component types of the services folder. Call once at start-up, after the engine's own.
void RegisterServiceComponents(Engine::TypeRegistry& registry);

/// Installs what the foundation asks of the services: the device and haptics stand-ins, remote switches and the
/// analytics entry point. Call once at start-up.
void InstallServiceHooks();

}  // namespace Services
