/*
 * Fades a canvas group by tweening its alpha: `Awake` finds the group and sets the starting alpha,
 * `PerformAnimation` runs to the opposite end.
 */
#include "foundation/animation/fade_animation.h"

#include "engine/scene/object.h"
#include "engine/tween/tween_system.h"
#include "foundation/logging/null_guards.h"

namespace Kelvorin {

void FadeAnimation::Describe(Engine::Fields<FadeAnimation>& fields) {
  fields.Field("Direction", &FadeAnimation::Direction).Field("Ease", &FadeAnimation::Ease);
}

void FadeAnimation::Awake() {
  // A missing group fails here, at creation, not midway through a fade.
  _group = Extended::Common::Extensions::ThrowIfNull(GetComponent<Engine::CanvasGroup>());
  _group->SetAlpha(Direction == FadeType::FadeOut ? 1 : 0);
}

Engine::Routine FadeAnimation::PerformAnimation(float duration) {
  // The tween's callbacks capture this handle by value, so they do not depend on the component
  // itself.
  const Engine::Handle<Engine::CanvasGroup> group = _group;
  const float target = Direction == FadeType::FadeOut ? 0.0F : 1.0F;
  const Engine::Tween tween = Engine::TweenSystem::Main()
                                  .To<float>([group] { return group->Alpha(); },
                                             [group](float alpha) { group->SetAlpha(alpha); }, target, duration)
                                  .SetEase(Ease)
                                  .SetTarget(group.Get());
  co_await Engine::WaitUntil{[tween] { return !tween.IsActive(); }};
}

}  // namespace Kelvorin
