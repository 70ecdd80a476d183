/*
 * Runs an idle countdown while a painting by numbers is open and shows the hint marker when it
 * runs out. Session events set the status: a start makes it Ready, an end NotActive, a hint
 * request Blocked. The player's actions go through ResetTimer, which ignores them in the last two
 * states and otherwise replaces the running routine with a new Countdown. That routine moves the
 * status to Delayed and then either hands over to the first-paint lesson's pointing step or points
 * at the hint button itself.
 */
#include "ui/onboarding/hint_onboarding.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "foundation/behaviours/lifecycle_events.h"
#include "foundation/hooks/device_services.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/hints/hint_system_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/paint_hit.h"
#include "painting/rock/check_zoom_pan_touch.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/create/zoom_buttons.h"
#include "ui/onboarding/create_onboarding_setup.h"
#include "ui/onboarding/first_paint_onboarding.h"
#include "ui/onboarding/hint_marker.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {

using Kelvorin::SDK::RemoteConfigHelper;

namespace {

void HideMarker() {
  if (HintMarker* marker = HintMarker::Instance()) marker->Deactivate();
}

bool CancelPopupOpen() {
  const Engine::Object* popup = PlonketUI::CreateCancelPopup.Get();
  return popup && popup->ActiveInHierarchy();
}

}  // namespace

void HintOnboarding::Describe(Engine::Fields<HintOnboarding>& fields) {
  fields.Field("Delay", &HintOnboarding::Delay)
      .Operation("ResetTimer", &HintOnboarding::ResetTimer)
      .Operation("PaintingStarted", &HintOnboarding::PaintingStarted)
      .Operation("PaintingComplete", &HintOnboarding::PaintingComplete);
}

void HintOnboarding::Initialize() {
  hintStatus = HintStatus::NotActive;
  if (PaintByNumbersManager* numbers = PaintByNumbersManager::Instance())
    numbers->ColorSelected.AddListener(*this, [this] { ResetTimer(false); });
  if (TessaryManager* manager = TessaryManager::Instance())
    manager->UserPaintedArea.AddListener(*this, [this](const PaintHit&) { ResetTimer(false); });
  if (PlonketCreate* session = PlonketCreate::Instance()) {
    session->PaintingStarted.AddListener(*this, [this](PlonketCreate::PaintingType) { PaintingStarted(); });
    session->PaintingCompleteStarting.AddListener(*this, [this](PlonketCreate::PaintingType) { PaintingComplete(); });
    session->Cancelled.AddListener(*this, [this](int) { PaintingComplete(); });
  }
  if (HintSystemManager* hints = HintSystemManager::Instance())
    hints->HintRequested.AddListener(*this, [this] { CompleteEvent(); });
  // Raw touch input passes true, so that CheckZoomPanTouch can reject it; choosing a colour,
  // painting an area and the zoom button pass false and count without that test.
  Engine::Input::Pinched.AddListener(*this, [this](float) { ResetTimer(true); });
  Engine::Input::MultiDragged.AddListener(*this, [this](Engine::Vector2) { ResetTimer(true); });
  Engine::Input::Dragged.AddListener(*this, [this](Engine::Vector2) { ResetTimer(true); });
  ZoomInButton::OnZoom.AddListener(*this, [this] { ResetTimer(false); });
  // Opening and closing the cancel confirmation both count as the player doing something.
  if (Engine::Object* popup = PlonketUI::CreateCancelPopup.Get())
    if (auto* trigger = popup->GetComponent<Kelvorin::KelvorinEventTrigger>()) {
      trigger->EnabledEvent.AddListener(*this, [this] { ResetTimer(false); });
      trigger->DisabledEvent.AddListener(*this, [this] { ResetTimer(false); });
    }
}

void HintOnboarding::ResetTimer(bool validateFinger) {
  // Keeps a late drag or click from bringing the countdown back after the painting has ended or a
  // hint was requested.
  if (hintStatus == HintStatus::NotActive || hintStatus == HintStatus::Blocked) return;
  if (TessaryManager::GameMode() != GameMode::PaintByNumbers) return;
  if (validateFinger && !CheckZoomPanTouch::IsPanValid()) return;
  // The old routine is stopped first, so that at most one countdown runs. A marker that is already
  // showing is hidden by the new routine, not here.
  StopCountdown();
  hintStatus = HintStatus::Ready;
  cr = StartRoutine(Countdown());
}

void HintOnboarding::ResetTimerForFirst(bool validateFinger) {
  if (IsFirstRockOnboarding()) ResetTimer(validateFinger);
}

void HintOnboarding::PaintingStarted() {
  // Set before the call, since ResetTimer returns at once from NotActive or Blocked. In free paint
  // the status stays Ready and no countdown starts.
  hintStatus = HintStatus::Ready;
  ResetTimer(false);
}

void HintOnboarding::PaintingComplete() {
  StopCountdown();
  HideMarker();
  hintStatus = HintStatus::NotActive;
}

void HintOnboarding::CompleteEvent() {
  StopCountdown();
  HideMarker();
  hintStatus = HintStatus::Blocked;
}

bool HintOnboarding::IsFirstRockOnboarding() {
  return !TessaryManager::OnboardingDone() && RemoteConfigHelper::GetBool("FirstRockHints", true);
}

void HintOnboarding::StopCountdown() {
  if (cr) StopRoutine(*cr);
  cr.reset();
  // Cleared here as well as in Countdown, because a routine stopped halfway does not reach its own
  // reset.
  crRunning = false;
}

Engine::Routine HintOnboarding::Countdown() {
  crRunning = true;
  // Read once, before the waits, so that the delay and the thing pointed at are chosen by the same
  // answer for the whole run.
  const bool first = IsFirstRockOnboarding();
  // The first-paint lesson has the rock to itself until it is over.
  co_await Engine::WaitWhile{[] {
    const FirstPaintOnboarding* lesson = FirstPaintOnboarding::Instance();
    return lesson && !lesson->IsCompleted();
  }};
  HideMarker();
  co_await WaitForCreateReady::Perform();

  hintStatus = HintStatus::Delayed;
  // Inside the editor the scene's own delay holds, so that a developer need not wait on remote values.
  float remaining =
      Kelvorin::EditorMode::IsInsideEditor()
          ? Delay
          : RemoteConfigHelper::GetFloat(first ? "HintOnboardingDelayRock1" : "HintOnboardingDelay", Delay);
  // Exactly 0 ends the run without a marker. A negative value does not: it skips the wait below
  // unless the cancel confirmation is open.
  if (remaining == 0) {
    crRunning = false;
    co_return;
  }
  // The marker waits for the cancel confirmation to close, whatever the time.
  while (remaining > 0 || CancelPopupOpen()) {
    co_await Engine::WaitForNextFrame{};
    // With 0.03 seconds left and frames of 0.02, the value goes to 0.01 and then to -0.01, so the
    // loop ends after two frames if the confirmation is closed.
    remaining -= Engine::Time::DeltaTime();
  }

  if (hintStatus == HintStatus::Delayed) {
    if (first) {
      if (FirstPaintOnboarding* lesson = FirstPaintOnboarding::Instance())
        StartRoutine(lesson->PerformOnboarding(false));
    } else if (const HintSystemManager* hints = HintSystemManager::Instance()) {
      const Engine::Object* button = hints->HintButton();
      HintMarker* marker = HintMarker::Instance();
      // A missing or hidden button gives no marker, and the status stays Delayed until the next
      // action restarts the countdown.
      if (button && button->ActiveInHierarchy() && marker) {
        marker->GetTransform().SetPosition(hints->HintButtonPosition());
        // Activate clears the marker's target, so its LateUpdate leaves it at the position set
        // just above.
        marker->Activate(true, true);
        hintStatus = HintStatus::Pointing;
      }
    }
  }
  crRunning = false;
}

}  // namespace Tessary
