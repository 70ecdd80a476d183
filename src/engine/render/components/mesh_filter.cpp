/*
 * Lets scene data set the filter's private mesh under "mesh".
 */
#include "engine/render/components/mesh_filter.h"

#include "engine/assets/assets.h"

namespace Engine {

void MeshFilter::Describe(Fields<MeshFilter>& fields) { fields.Field("mesh", &MeshFilter::mesh_); }

}  // namespace Engine
