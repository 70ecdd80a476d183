#include "painting/rock/plonket_rotator.h"

namespace Tessary {

void PlonketRotator::Describe(Engine::Fields<PlonketRotator>&) {}

}  // namespace Tessary
