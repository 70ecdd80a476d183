#pragma once

#include "engine/scene/type_registry.h"

namespace Engine {

/// Registers MeshFilter, MeshRenderer, Camera, Light and RenderSettings for scene data.
void RegisterRenderComponents(TypeRegistry& registry);

}  // namespace Engine
