/*
 * Maps three float settings to named record fields; `hoverY`, absent from the chain, keeps what
 * its own default or code gives it.
 */
#include "painting/rock/mesh_animator_settings.h"

namespace Tessary {

void MeshAnimatorSettings::Describe(Engine::RecordFields<MeshAnimatorSettings>& fields) {
  fields.Field("PanScaleThreshold", &MeshAnimatorSettings::PanScaleThreshold)
      .Field("RotationResetScaleThreshold", &MeshAnimatorSettings::RotationResetScaleThreshold)
      .Field("RotationResetDuration", &MeshAnimatorSettings::RotationResetDuration);
}

}  // namespace Tessary
