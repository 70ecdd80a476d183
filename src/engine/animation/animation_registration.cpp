/*
 * Passes the `Animator` type to the registry given by the caller.
 */
#include "engine/animation/animation_registration.h"

#include "engine/animation/animator.h"

namespace Engine {

void RegisterAnimationComponents(TypeRegistry& registry) { registry.Register<Animator>(); }

}  // namespace Engine
