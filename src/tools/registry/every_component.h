#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tessary {

/// Registers the component types of every folder, so that scene data can name any of them: what the programs do
/// at start-up, and what tests and benchmarks that load shipped scenes and templates do too.
void RegisterEveryComponent(Engine::TypeRegistry& registry);

}  // namespace Tessary
