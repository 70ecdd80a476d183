/*
 * Leads the player to a first painted area. A painting start launches a routine that freezes the
 * create area, leaves the player some time to paint unaided, and then puts the looping hint marker
 * on an area until something is painted. The paint listener merely sets a flag, which the routine
 * polls frame by frame. Completion hides the marker, releases the controls and drops both
 * listeners, whether the player needed the hint or not.
 */
#include "ui/onboarding/first_paint_onboarding.h"

#include <algorithm>

#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "foundation/hooks/device_services.h"
#include "game/game_state.h"
#include "game/tessary_manager.h"
#include "painting/hints/generate_hint_target_points.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/onboarding/create_onboarding_setup.h"
#include "ui/onboarding/hint_marker.h"

namespace Tessary {

using Kelvorin::SDK::RemoteConfigHelper;

namespace {

void SortLargestFirst(std::vector<AreaPoint>& points) {
  // Equal sizes go by area index, so that the same rock always gets the same point.
  std::sort(points.begin(), points.end(), [](const AreaPoint& a, const AreaPoint& b) {
    // Sizes 5, 8, 5 with area indices 2, 4, 1 come out as areas 4, 1, 2.
    return a.AreaSize != b.AreaSize ? a.AreaSize > b.AreaSize : a.AreaIndex < b.AreaIndex;
  });
}

}  // namespace

void FirstPaintOnboarding::Describe(Engine::Fields<FirstPaintOnboarding>& fields) {
  fields.Field("Delay", &FirstPaintOnboarding::Delay);
}

void FirstPaintOnboarding::Initialize() {
  // Cleared before subscribing, so a paint from an earlier run cannot complete this one.
  _userPaintedArea = false;
  if (TessaryManager* game = TessaryManager::Instance())
    game->UserPaintedArea.AddListener(this, &FirstPaintOnboarding::HandlePainted);
  if (PlonketCreate* session = PlonketCreate::Instance())
    session->PaintingStarted.AddListener(this, &FirstPaintOnboarding::StartEvent);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a listener of UserPaintedArea, which passes its hit by value
void FirstPaintOnboarding::HandlePainted(PaintHit /*hit*/) { _userPaintedArea = true; }

void FirstPaintOnboarding::StartEvent(PlonketCreate::PaintingType /*type*/) {
  // A painting left before its first area leaves its lesson waiting; the new painting's lesson replaces it.
  StopRoutine(lesson_);
  lesson_ = StartRoutine(PerformOnboarding(true));
}

Engine::Routine FirstPaintOnboarding::PerformOnboarding(bool isFirstPaint) {
  if (isFirstPaint) {
    co_await WaitForCreateReady::Perform();
    co_await CreateOnboardingSetup::Initialize();
    // In the editor the field decides alone; elsewhere it is the fallback for the remote value.
    float delay = Kelvorin::EditorMode::IsInsideEditor()
                      ? Delay
                      : RemoteConfigHelper::GetFloat("FirstPaintOnboardingDelay", Delay);
    // With a delay of 0.5 and frames of 0.2 s the rest goes 0.3, 0.1, -0.1, so the marker follows
    // after three frames. Painting within that time completes the lesson without a marker; a delay
    // of 0 or less skips the loop.
    while (delay > 0) {
      co_await Engine::WaitForNextFrame{};
      delay -= Engine::Time::DeltaTime();
      if (_userPaintedArea) {
        CompleteEvent();
        co_return;
      }
    }
  }

  std::vector<AreaPoint> points = SelectColorAreaPoint();
  // Without a rock, a hint focus or areas there is nothing to point at; completing here releases
  // the controls frozen above instead of waiting on.
  if (points.empty()) {
    CompleteEvent();
    co_return;
  }
  const AreaPoint first = points.front();
  points.erase(points.begin());
  if (HintMarker* marker = HintMarker::Instance()) {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera && first.Point) {
      // The marker takes screen x and y as its position and keeps its own z. Without a main camera
      // or a point it is still activated, wherever it stands.
      const Engine::Vector3 screen = camera->WorldToScreenPoint(first.Point->Position());
      marker->GetTransform().SetPosition({screen.x, screen.y, marker->GetTransform().Position().z});
    }
    marker->Activate(/*isLooping=*/true, /*leftToRight=*/false);
  }
  // When this is not the first paint, the marker is left looping and the routine ends without
  // completing the lesson.
  if (!isFirstPaint) co_return;

  while (!_userPaintedArea) co_await Engine::WaitForNextFrame{};
  CompleteEvent();
}

std::vector<AreaPoint> FirstPaintOnboarding::SelectColorAreaPoint() const {
  const Engine::Handle<Engine::Object> rock = TessaryManager::CurrentRock();
  const MeshHintFocus* focus = rock ? rock->GetComponent<MeshHintFocus>() : nullptr;
  // Needed in both modes: even paint by numbers, which takes its points from the generator, yields
  // none without a focus.
  if (!focus) return {};
  if (TessaryManager::GameMode() == GameMode::PaintByNumbers) return GenerateHintTargetPoints::SortedByLargestArea();
  // Sorts a copy, so the order stored in the focus stays untouched.
  std::vector<AreaPoint> points = focus->AreaPoints;
  SortLargestFirst(points);
  return points;
}

void FirstPaintOnboarding::CompleteEvent() {
  if (HintMarker* marker = HintMarker::Instance()) marker->Deactivate();
  CreateOnboardingSetup::Dispose();
  if (TessaryManager* game = TessaryManager::Instance())
    game->UserPaintedArea.RemoveListener(this, &FirstPaintOnboarding::HandlePainted);
  if (PlonketCreate* session = PlonketCreate::Instance())
    session->PaintingStarted.RemoveListener(this, &FirstPaintOnboarding::StartEvent);
  // Called last, so the controls are back and the listeners gone before the base class handles
  // completion.
  OnboardingBehaviour::CompleteEvent();
}

}  // namespace Tessary
