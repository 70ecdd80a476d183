#include "painting/hints/mesh_hint_focus.h"

#include "engine/scene/object.h"

namespace Tessary {

void AreaPoint::Describe(Engine::RecordFields<AreaPoint>& fields) {
  fields.Field("UV", &AreaPoint::UV)
      .Field("AreaIndex", &AreaPoint::AreaIndex)
      .Field("AreaSize", &AreaPoint::AreaSize)
      .Field("Point", &AreaPoint::Point);
}

void MeshHintFocus::Describe(Engine::Fields<MeshHintFocus>& fields) {
  fields.Field("AreaPoints", &MeshHintFocus::AreaPoints);
}

}  // namespace Tessary
