#pragma once

namespace Engine {

class TypeRegistry;

/// Registers the UI component types with `registry`, and makes `Object::Create(..., rect = true)` build
/// `RectTransform`s. Call once at start-up, before scene data is read.
void RegisterUiComponents(TypeRegistry& registry);

}  // namespace Engine
