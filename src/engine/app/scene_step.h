#pragma once

#include "engine/animation/animator.h"
#include "engine/routines/routine_runner.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tween_system.h"

namespace Engine {

/// A step that does nothing, for the places of `StepScene` that a caller leaves empty.
struct NoStep {
  void operator()() const {}
};

/// The scene's share of one frame, in the loop's order: the clocks advance by `seconds`, then `beforeUpdate`
/// (input, interface events), Update, routines waiting on a frame, tweens, animators, `afterUpdate`, LateUpdate,
/// `afterLateUpdate` (layout, drawing), routines waiting for the end of the frame, and last the destruction asked
/// for during the frame. The application's loop runs this; tests and benchmarks run frames through it too.
template <class BeforeUpdate = NoStep, class AfterUpdate = NoStep, class AfterLateUpdate = NoStep>
void StepScene(double seconds, BeforeUpdate beforeUpdate = {}, AfterUpdate afterUpdate = {},
               AfterLateUpdate afterLateUpdate = {}) {
  Time::BeginFrame(seconds);
  beforeUpdate();
  SceneManager::Update();
  RoutineRunner::ResumeAfterUpdate();
  TweenSystem::Main().Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
  Animator::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime());
  afterUpdate();
  SceneManager::LateUpdate();
  afterLateUpdate();
  RoutineRunner::ResumeAtEndOfFrame();
  SceneManager::FlushDestroyed();
}

}  // namespace Engine
