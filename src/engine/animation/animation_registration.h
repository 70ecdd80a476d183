#pragma once

#include "engine/scene/type_registry.h"

namespace Engine {

/// Registers the animation folder's component types: `Animator`.
void RegisterAnimationComponents(TypeRegistry& registry);

}  // namespace Engine
