/*
 * Teaches zooming: a painting start launches a routine that lets the first paint lesson finish,
 * freezes the create area, shows a pinching finger and waits until the player has zoomed and
 * returned. Initialize has to subscribe to the session before a painting starts. The controls
 * frozen at the start are released at the end of the same routine, just before completion is
 * reported.
 */
#include "engine/scene/object.h"
#include "foundation/math/ease_func.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/mesh_pinch_pan.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/onboarding/create_onboarding_setup.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/onboarding/first_paint_onboarding.h"

namespace Tessary {

using Kelvorin::Extended::Common::Utilities::EaseFunc;

namespace {

// Seconds the rock takes back to its resting view once the lesson is over.
constexpr float RestingViewSeconds = 0.3F;

bool Zoomed() {
  const MeshPinchPan* zoom = TessaryManager::CurrentZoomPan();
  return zoom && zoom->IsZoomed();
}

}  // namespace

void CreateAreaZoomOnboarding::Describe(Engine::Fields<CreateAreaZoomOnboarding>& fields) {
  fields.Field("AnimationStartDelay", &CreateAreaZoomOnboarding::AnimationStartDelay);
}

bool CreateAreaZoomOnboarding::CheckIsRequired() {
  // The fallback is false, so without a remote value the lesson is not required.
  return !IsCompleted() && Kelvorin::SDK::RemoteConfigHelper::GetBool(RemoteOnboardingTypeKey(), false);
}

void CreateAreaZoomOnboarding::Initialize() {
  if (PlonketCreate* session = PlonketCreate::Instance())
    session->PaintingStarted.AddListener(this, &CreateAreaZoomOnboarding::HandleCreateStarting);
}

void CreateAreaZoomOnboarding::HandleCreateStarting(PlonketCreate::PaintingType /*type*/) {
  // Stopping the earlier routine keeps one lesson at a time when another painting starts before
  // the last lesson finished.
  StopRoutine(lesson_);
  lesson_ = StartRoutine(PerformOnboarding());
}

Engine::Routine CreateAreaZoomOnboarding::PerformOnboarding() {
  // The first paint lesson is looked up again at each check, so its disappearance ends the wait
  // just as its completion does.
  if (FirstPaintOnboarding::Instance())
    co_await Engine::WaitUntil{[] {
      const FirstPaintOnboarding* firstPaint = FirstPaintOnboarding::Instance();
      return !firstPaint || firstPaint->IsCompleted();
    }};
  co_await WaitForCreateReady::Perform();
  co_await CreateOnboardingSetup::Initialize();

  FingerPanel* finger = FingerPanel::Instance.Get();
  if (finger) {
    MeshPainter* painter = TessaryManager::CurrentPainter();
    finger->Point(painter ? &painter->GetObject() : nullptr, AnimationStartDelay, FingerPanel::PointType::PinchZoom,
                  /*bypassModalPanel=*/false);
  }
  co_await Engine::WaitUntil{Zoomed};
  if (finger) finger->Hide();
  // The order of the two waits matters: the view starts out not zoomed, so this one alone would
  // end at once.
  co_await Engine::WaitWhile{Zoomed};

  // Unsubscribed before completion, so a later painting does not start the lesson again.
  if (PlonketCreate* session = PlonketCreate::Instance())
    session->PaintingStarted.RemoveListener(this, &CreateAreaZoomOnboarding::HandleCreateStarting);
  if (MeshAnimator* animator = TessaryManager::CurrentAnimator())
    animator->GoToOrigin(RestingViewSeconds, 0, EaseFunc::SineEaseOut);
  CreateOnboardingSetup::Dispose();
  OnboardingBehaviour::CompleteEvent();
}

}  // namespace Tessary
