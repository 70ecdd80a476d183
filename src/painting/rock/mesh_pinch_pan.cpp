#include "painting/rock/mesh_pinch_pan.h"

namespace Tessary {

void MeshPinchPan::Describe(Engine::Fields<MeshPinchPan>&) {}

}  // namespace Tessary
