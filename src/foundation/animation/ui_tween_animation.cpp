/*
 * Starts all animation providers on the object together and reports the start and end of the run
 * as events, timed by `Duration`.
 */
#include "foundation/animation/ui_tween_animation.h"

#include "engine/scene/object.h"

#include <vector>

namespace Kelvorin {

void UITweenAnimation::Describe(Engine::Fields<UITweenAnimation>& fields) {
  fields.Field("State", &UITweenAnimation::State)
      .Field("Duration", &UITweenAnimation::Duration)
      .Field("AnimationStarting", &UITweenAnimation::AnimationStarting)
      .Field("AnimationComplete", &UITweenAnimation::AnimationComplete)
      .Operation("StartAnimationUI", &UITweenAnimation::StartAnimationUI);
}

Engine::RoutineHandle UITweenAnimation::StartAnimation() {
  if (IsRunning()) return {};
  // Set before the routine starts, so a handler of `AnimationStarting` that calls back in is
  // refused.
  State = AnimationStateType::Running;
  return StartRoutine(Run());
}

Engine::Routine UITweenAnimation::Run() {
  AnimationStarting.Invoke();
  // Gathered before any is started, so a provider's work cannot disturb the loop over components.
  std::vector<IAnimationProvider*> providers;
  for (const auto& component : GetObject().Components())
    if (auto* provider = dynamic_cast<IAnimationProvider*>(component.get())) providers.push_back(provider);
  for (IAnimationProvider* provider : providers) StartRoutine(provider->PerformAnimation(Duration));
  co_await Engine::WaitForSeconds{Duration};
  co_await Engine::WaitForNextFrame{};
  // Set before the event, so a handler may start the next run.
  State = AnimationStateType::Completed;
  AnimationComplete.Invoke();
}

}  // namespace Kelvorin
