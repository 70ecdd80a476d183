/*
 * Tweens the local scale of a rect transform, with a flag per axis choosing which ones change.
 * `Awake` must have found the transform before `PerformAnimation` runs.
 */
#include "foundation/animation/scale_animation.h"

#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "foundation/logging/null_guards.h"

namespace Kelvorin {

void ScaleAnimation::Describe(Engine::Fields<ScaleAnimation>& fields) {
  fields.Field("Target", &ScaleAnimation::Target)
      .Field("Components", &ScaleAnimation::Components)
      .Field("Ease", &ScaleAnimation::Ease);
}

void ScaleAnimation::Awake() {
  // The cast gives null for a plain transform, which the guard turns into an error.
  _transform = Extended::Common::Extensions::ThrowIfNull(dynamic_cast<Engine::RectTransform*>(&GetTransform()));
}

Engine::Routine ScaleAnimation::PerformAnimation(float duration) {
  const Engine::Handle<Engine::RectTransform> transform = _transform;
  const Engine::Vector3 current = transform->LocalScale();
  // The tween writes all three axes, so an unflagged one aims at its present value. With X and Y
  // flagged (6), `Target` (2, 2, 2) and scale (1, 1, 0.5), the goal is (2, 2, 0.5).
  const Engine::Vector3 target{HasFlag(Components, VectorComponents::X) ? Target.x : current.x,
                               HasFlag(Components, VectorComponents::Y) ? Target.y : current.y,
                               HasFlag(Components, VectorComponents::Z) ? Target.z : current.z};
  const Engine::Tween tween =
      Engine::TweenSystem::Main()
          .To<Engine::Vector3>([transform] { return transform->LocalScale(); },
                               [transform](Engine::Vector3 scale) { transform->SetLocalScale(scale); }, target,
                               duration)
          .SetEase(Ease)
          .SetTarget(transform.Get());
  co_await Engine::WaitUntil{[tween] { return !tween.IsActive(); }};
}

}  // namespace Kelvorin
