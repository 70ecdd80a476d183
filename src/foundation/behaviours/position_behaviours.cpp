/*
 * Moves objects to follow another transform in world space, either wholly or axis by axis. Both do
 * so in LateUpdate, so they see where the followed object ended up after the updates.
 */
#include "foundation/behaviours/position_behaviours.h"

#include "engine/scene/object.h"

namespace Kelvorin {

void PositionFollow::Describe(Engine::Fields<PositionFollow>& fields) {
  fields.Field("target", &PositionFollow::target);
}

void PositionFollow::LateUpdate() {
  if (Engine::Transform* followed = target.Get()) GetTransform().SetPosition(followed->Position());
}

void CopyPosition::Describe(Engine::Fields<CopyPosition>& fields) {
  fields.Field("source", &CopyPosition::source)
      .Field("copyX", &CopyPosition::copyX)
      .Field("copyY", &CopyPosition::copyY)
      .Field("copyZ", &CopyPosition::copyZ);
}

void CopyPosition::Copy() {
  const Engine::Transform* from = source.Get();
  // Without a source the object stays where it is.
  if (!from) return;
  const Engine::Vector3 own = GetTransform().Position(), copied = from->Position();
  // With only copyX set, own (1, 2, 3) and source (7, 8, 9) give (7, 2, 3).
  GetTransform().SetPosition({copyX ? copied.x : own.x, copyY ? copied.y : own.y, copyZ ? copied.z : own.z});
}

}  // namespace Kelvorin
