#pragma once

#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "game/plonket_create.h"
#include "painting/hints/mesh_hint_focus.h"
#include "ui/onboarding/onboarding_behaviour.h"

namespace Tessary {

struct PaintHit;

/// The first-paint lesson: on the first rock, once painting can start and the create area is frozen, the looping
/// hint marker points at the largest area to paint after `Delay` seconds; the player's first painted area ends it
/// and restores the area. The hint onboarding reuses its pointing step on the first rock.
class FirstPaintOnboarding : public OnboardingBehaviour<FirstPaintOnboarding> {
 public:
  static void Describe(Engine::Fields<FirstPaintOnboarding>& fields);

  /// Seconds before the marker shows: the value inside the editor, and the default of remote
  /// "FirstPaintOnboardingDelay".
  float Delay = 1;

  std::string RemoteOnboardingTypeKey() const override { return "FirstPaintOnboardingType"; }
  std::string StateCompletedKey() const override { return "FirstPaintOnboardingCompleted"; }

  /// Listens to the player's painted areas and to each painting start, which runs the lesson.
  void Initialize() override;
  /// The lesson, with `isFirstPaint`; without it only the pointing, and the marker stays until another flow hides it.
  Engine::Routine PerformOnboarding(bool isFirstPaint);
  /// The points to show: the selected number's unpainted areas largest first in paint by numbers, all of the rock's
  /// areas largest first in free paint, none for a rock without hint points.
  std::vector<AreaPoint> SelectColorAreaPoint() const;
  /// Hides the marker, restores the create area, stops listening, then stores the flag and raises `Completed`.
  void CompleteEvent() override;

  bool UserPaintedArea() const { return _userPaintedArea; }

 private:
  void HandlePainted(PaintHit hit);
  void StartEvent(PlonketCreate::PaintingType type);

  bool _userPaintedArea = false;
  Engine::RoutineHandle lesson_;
};

/// The zoom lesson, after the first-paint one: the finger shows a pinch on the rock until the player zooms in, and
/// the flow completes once the rock is zoomed out again. Off unless remote "CreateAreaZoomOnboarding" is true.
class CreateAreaZoomOnboarding : public OnboardingBehaviour<CreateAreaZoomOnboarding> {
 public:
  static void Describe(Engine::Fields<CreateAreaZoomOnboarding>& fields);

  /// Seconds before the finger shows.
  float AnimationStartDelay = 0.1F;

  std::string RemoteOnboardingTypeKey() const override { return "CreateAreaZoomOnboarding"; }
  std::string StateCompletedKey() const override { return "CreateAreaZoomCompleted"; }

  /// Not completed, and remote bool "CreateAreaZoomOnboarding" (default false).
  bool CheckIsRequired() override;
  /// Listens to each painting start, which runs the lesson.
  void Initialize() override;
  Engine::Routine PerformOnboarding();

 private:
  void HandleCreateStarting(PlonketCreate::PaintingType type);

  Engine::RoutineHandle lesson_;
};

}  // namespace Tessary
