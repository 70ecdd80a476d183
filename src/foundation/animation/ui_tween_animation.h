#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "foundation/events/public_event.h"

namespace Kelvorin {

/// One part of a composed UI animation: a routine that animates for `duration` seconds.
class IAnimationProvider {
 public:
  virtual Engine::Routine PerformAnimation(float duration) = 0;

 protected:
  ~IAnimationProvider() = default;
};

/// Runs every animation provider on its object for one common duration, as one animation with a start event, a
/// completion event and a running flag.
///
/// A run raises `AnimationStarting`, starts each provider's routine on this component side by side, waits
/// `Duration` seconds of game time and one frame more, then sets Completed and raises `AnimationComplete`. The
/// providers' own ends are not awaited: one longer than `Duration` is still running at completion.
class UITweenAnimation : public Engine::ComponentOf<UITweenAnimation> {
 public:
  enum class AnimationStateType { Completed = 0, Running = 1 };

  static void Describe(Engine::Fields<UITweenAnimation>& fields);

  AnimationStateType State = AnimationStateType::Completed;
  /// Seconds.
  float Duration = 0;
  Extended::Common::Data::PublicEvent<> AnimationStarting;
  Extended::Common::Data::PublicEvent<> AnimationComplete;

  bool IsRunning() const { return State == AnimationStateType::Running; }
  /// Refused while running: returns an empty handle.
  Engine::RoutineHandle StartAnimation();
  /// The same, for scene data.
  void StartAnimationUI() { StartAnimation(); }

 private:
  Engine::Routine Run();
};

}  // namespace Kelvorin

namespace Engine {

template <>
struct EnumNames<Kelvorin::UITweenAnimation::AnimationStateType> {
  using E = Kelvorin::UITweenAnimation::AnimationStateType;
  static constexpr std::pair<E, const char*> Table[] = {{E::Completed, "Completed"}, {E::Running, "Running"}};
};

}  // namespace Engine
