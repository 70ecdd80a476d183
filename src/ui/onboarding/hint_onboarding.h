#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/routines/routine.h"
#include "engine/scene/enum_names.h"
#include "ui/onboarding/onboarding_behaviour.h"

namespace Tessary {

/// Shows a paint-by-numbers player who has stopped for a while where to go on. Every action of the player restarts
/// a countdown; when it runs out, the hint marker points at the largest unpainted area of the selected number on
/// the first rock, and loops over the hint button on later ones. Once the player asks for a hint the flow keeps
/// quiet until the next painting starts.
///
/// It is never required, and its completion is neither stored nor announced: the sequencer sets it up at every
/// launch, whatever else it does.
class HintOnboarding : public OnboardingBehaviour<HintOnboarding> {
 public:
  enum class HintStatus { NotActive = 0, Ready = 1, Delayed = 2, Pointing = 3, Blocked = 4 };

  static void Describe(Engine::Fields<HintOnboarding>& fields);

  /// Seconds of stillness before the marker shows: the default of both remote countdowns. 0 switches idle hints
  /// off.
  float Delay = 0;

  std::string RemoteOnboardingTypeKey() const override { return "HintOnboarding"; }
  std::string StateCompletedKey() const override { return "HintOnboardingDone"; }

  bool CheckIsRequired() override { return false; }
  /// Listens to the player's actions and to the painting session. Each call adds the listeners again.
  void Initialize() override;
  /// Restarts the countdown, unless the flow is idle or blocked, the mode is free paint, or `validateFinger` asks
  /// for a pan or pinch on the rock and the touch is none.
  void ResetTimer(bool validateFinger);
  /// `ResetTimer`, only while the first-rock hints are in force.
  void ResetTimerForFirst(bool validateFinger);
  /// A painting started: the flow is ready and counts down.
  void PaintingStarted();
  /// The painting completed or was cancelled: no countdown, no marker, idle until the next start.
  void PaintingComplete();
  /// The player asked for a hint: no countdown, no marker, blocked until the next start. Nothing is stored.
  void CompleteEvent() override;

  /// Before the first finished or cancelled painting, while remote "FirstRockHints" (default true) is on.
  static bool IsFirstRockOnboarding();
  HintStatus Status() const { return hintStatus; }
  bool CountdownRunning() const { return crRunning; }

 private:
  Engine::Routine Countdown();
  void StopCountdown();

  std::optional<Engine::RoutineHandle> cr;
  bool crRunning = false;
  HintStatus hintStatus = HintStatus::NotActive;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::HintOnboarding::HintStatus> {
  using S = Tessary::HintOnboarding::HintStatus;
  static constexpr std::pair<S, const char*> Table[] = {{S::NotActive, "NotActive"},
                                                        {S::Ready, "Ready"},
                                                        {S::Delayed, "Delayed"},
                                                        {S::Pointing, "Pointing"},
                                                        {S::Blocked, "Blocked"}};
};
