#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tessary {

/// Registers the component types of the painting engine, so that scene data can name them.
void RegisterPaintingComponents(Engine::TypeRegistry& registry);

}  // namespace Tessary
