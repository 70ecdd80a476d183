#include "painting/rock/mesh_animator.h"

namespace Tessary {

void MeshAnimator::Describe(Engine::Fields<MeshAnimator>&) {}

}  // namespace Tessary
