#include "painting/rock/plonket_rotator.h"

namespace Tessary {

void PlonketRotator::Describe(Engine::Fields<PlonketRotator>& fields) {
  fields.Field("baseRotation", &PlonketRotator::baseRotation)
      .Field("maxRotationX", &PlonketRotator::maxRotationX)
      .Field("maxRotationY", &PlonketRotator::maxRotationY)
      .Field("speedFactor", &PlonketRotator::speedFactor)
      .Field("easeFactor", &PlonketRotator::easeFactor);
}

}  // namespace Tessary
