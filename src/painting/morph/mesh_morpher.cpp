#include "painting/morph/mesh_morpher.h"

namespace Tessary {

void MeshMorpher::Describe(Engine::Fields<MeshMorpher>& fields) {
  fields.Field("Configuration", &MeshMorpher::Configuration);
}

}  // namespace Tessary
