#include "game/collections/focus_animation_data.h"

#include "engine/scene/handle.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_system.h"

namespace Tessary {

void FocusAnimationData::Describe(Engine::RecordFields<FocusAnimationData>& fields) {
  fields.Field("Duration", &FocusAnimationData::Duration).Field("ScaleTarget", &FocusAnimationData::ScaleTarget);
}

void FocusAnimationData::Perform(Engine::Transform& target) const {
  if (!IsActive()) return;
  const Engine::Handle<Engine::Transform> handle(target);
  // One step up and the same step back: a yoyo of two loops ends on the starting scale.
  Engine::TweenSystem::Main()
      .To<Engine::Vector3>([handle] { return handle->LocalScale(); },
                           [handle](Engine::Vector3 scale) { handle->SetLocalScale(scale); },
                           Engine::Vector3(ScaleTarget), Duration)
      .SetLoops(2, Engine::LoopType::Yoyo)
      .SetTarget(&target);
}

}  // namespace Tessary
