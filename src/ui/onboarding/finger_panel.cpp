/*
 * Drives the pointing finger as a small state machine. A request checks whether it may show,
 * stores its delay and the state to follow, and enters DELAY; Update counts the time and then
 * enters the stored state. SetState is the one place where the state changes: it restarts the
 * timer, switches the parts on or off, places the anchor and fires the animation trigger. A new
 * request therefore replaces one that is still waiting. Init has to run first, as it binds the
 * children and subscribes to modal panels.
 */
#include "ui/onboarding/finger_panel.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/hierarchy_search.h"
#include "platform/log.h"
#include "services/analytics/kelvorin_analytics.h"
#include "ui/shell/animator_parameters.h"
#include "ui/shell/modal_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::FindNameChild;
using Kelvorin::Extended::Common::Extensions::FindNameChildComponent;

namespace {

// "null" for an absent part, else its object's name.
template <class T>
std::string Named(const Engine::Handle<T>& part) {
  const T* target = part.Get();
  return target ? target->GetObject().Name() : "null";
}

// Whether `target` sits under a modal panel that is open itself.
bool UnderOpenModalPanel(const Engine::Transform& target) {
  // The walk starts at the target itself, so a target that is the modal panel counts too. A modal
  // panel that is not active is passed over and the search goes on above it.
  for (const Engine::Transform* node = &target; node; node = node->Parent())
    if (const ModalPanel* panel = node->GetObject().GetComponent<ModalPanel>(); panel && panel->IsActiveAndEnabled())
      return true;
  return false;
}

}  // namespace

void FingerPanel::Describe(Engine::Fields<FingerPanel>& fields) {
  fields.Field("FingerTarget", &FingerPanel::FingerTarget)
      .Field("FingerPointer", &FingerPanel::FingerPointer)
      .Field("FingerAnimator", &FingerPanel::FingerAnimator)
      .Field("delayDuration", &FingerPanel::delayDuration)
      .Operation("Hide", &FingerPanel::Hide)
      .Operation("BannerUpdated", &FingerPanel::BannerUpdated);
}

void FingerPanel::Init() {
  Instance = this;
  // The flag keeps a repeated Init from adding a second listener.
  if (!listening_) ModalPanel::OnEnableAction.AddListener(*this, [this](const std::string&) { Hide(); });
  listening_ = true;
  Bind();
  SetState(State::OFF);
}

void FingerPanel::Bind() {
  // Only empty handles are searched for, so parts already set through the described fields are
  // kept.
  if (!FingerTarget) FingerTarget = FindNameChild(*this, "FingerTarget");
  if (!FingerPointer) FingerPointer = FindNameChild(*this, "FingerPointer");
  if (!FingerAnimator) FingerAnimator = FindNameChildComponent<Engine::Animator>(*this, "FingerAnimator");
}

void FingerPanel::Point(Engine::Object* target, float delay, PointType type, bool bypassModalPanel) {
  Point(target ? &target->GetTransform() : nullptr, delay, type, bypassModalPanel);
}

void FingerPanel::Point(Engine::Transform* target, float delay, PointType type, bool bypassModalPanel) {
  if (!target || !target->GetObject().ActiveInHierarchy()) return;
  // With a modal panel open, a button inside it passes and one behind it is dropped, unless the
  // caller bypasses the check. A dropped request leaves the current state as it was.
  if (PlonketUI::IsModalPanelActive() && !bypassModalPanel && !UnderOpenModalPanel(*target)) return;
  Engine::Transform* spot = FindNameChild(*target, "FingerPos");
  pointTo = spot ? spot : target;
  pointType = type;
  delayDuration = delay;
  _nextState = State::POINT_BUTTON;
  SetState(State::DELAY);
}

void FingerPanel::Hide() { SetState(State::OFF); }

void FingerPanel::BannerUpdated() {
  // Entering the same state again also fires the trigger and restarts the timer, besides moving
  // the anchor. During DELAY nothing is needed, as the position is taken when the delay ends.
  if (_state == State::POINT_BUTTON) SetState(State::POINT_BUTTON);
}

void FingerPanel::PlaySample(float delay) {
  if (PlonketUI::IsModalPanelActive()) return;
  delayDuration = delay;
  _nextState = State::DRAG_PLAY;
  SetState(State::DELAY);
}

void FingerPanel::PlayPlonket(Engine::Object* object, float delay) {
  if (PlonketUI::IsModalPanelActive() || !object) return;
  Engine::Transform* spot = FindNameChild(object->GetTransform(), "FingerPos");
  pointTo = spot && spot != &object->GetTransform() ? spot : &object->GetTransform();
  delayDuration = delay;
  _nextState = State::PLONK;
  SetState(State::DELAY);
}

bool FingerPanel::isPlonking() const {
  const Engine::Transform* target = FingerTarget.Get();
  return _state == State::PLONK && target && target->GetObject().ActiveInHierarchy();
}

bool FingerPanel::isPlaying() const {
  const Engine::Transform* target = FingerTarget.Get();
  return _state == State::DRAG_PLAY && target && target->GetObject().ActiveInHierarchy();
}

// PLONK hides the pointer, so there the anchor gives the position; without either part the result
// is zero.
Engine::Vector3 FingerPanel::pointPos() const {
  if (const Engine::Transform* pointer = FingerPointer.Get(); pointer && pointer->GetObject().ActiveInHierarchy())
    return pointer->Position();
  const Engine::Transform* target = FingerTarget.Get();
  return target ? target->Position() : Engine::Vector3(0);
}

void FingerPanel::Update() {
  _timer += Engine::Time::DeltaTime();
  // The comparison is strict: with a delay of 0.5 and frames of 0.2 s the timer reads 0.2, 0.4,
  // 0.6, and the switch comes on the third frame. A delay of 0 still waits for an Update.
  if (_state == State::DELAY && _timer > delayDuration) SetState(_nextState);
}

void FingerPanel::SetState(State state) {
  Kelvorin::SDK::KelvorinAnalytics::SendCrashLog(fmt::format(
      "[CLT / FingerPanel]: [{0}] [{1}] [{2}] [{3}] [{4}]", Named(FingerTarget),
      FingerTarget
          ? Named(Engine::Handle<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(FingerTarget.Get())))
          : "null",
      Named(FingerAnimator), Named(FingerPointer), Named(pointTo)));
  // The panel object stays active even in OFF, where just its parts are hidden; DELAY relies on
  // Update running to count its time.
  GetObject().SetActive(true);
  _state = state;
  _timer = 0;

  Engine::Transform* target = FingerTarget.Get();
  Engine::Transform* pointer = FingerPointer.Get();
  const auto show = [&](bool targetShown, bool pointerShown) {
    if (target) target->GetObject().SetActive(targetShown);
    if (pointer) pointer->GetObject().SetActive(pointerShown);
  };
  const auto trigger = [this](const std::string& name) {
    if (Engine::Animator* animator = FingerAnimator.Get()) AnimatorParameters::SetTrigger(*animator, name);
  };

  switch (state) {
    case State::OFF:
    // The pointer lies below the anchor, so switching the anchor off hides both, whatever the
    // pointer's own flag says.
    case State::DELAY: show(false, true); break;
    case State::DRAG_PLAY:
    case State::DRAG_STIR:
      show(true, true);
      if (target) target->SetLocalPosition(Engine::Vector3(0));
      trigger(state == State::DRAG_PLAY ? "SwipeQuabble" : "StirQuabble");
      break;
    case State::POINT_BUTTON:
      // The target may be destroyed during the delay, which empties the handle. The nested call
      // enters OFF completely, and the return keeps the steps below from showing the finger again.
      if (!pointTo) {
        Platform::Log::Error("FingerPanel: Trying to point to a destroyed object");
        SetState(State::OFF);
        return;
      }
      show(true, true);
      PlaceOnTarget();
      // The enum value's name is the trigger's name, so a new pointing type needs an animator
      // trigger spelled the same.
      trigger(Engine::EnumName(pointType));
      break;
    case State::PLONK:
      show(true, false);
      // The target is projected as a scene object here, without the UI check of PlaceOnTarget. If
      // it is gone, the anchor keeps its place and the click still plays.
      if (target && pointTo) {
        const Engine::Vector2 canvas = PlonketUI::WorldToCanvas(pointTo->Position());
        target->SetLocalPosition({canvas, 0});
      }
      trigger("Click");
      break;
  }
}

void FingerPanel::PlaceOnTarget() {
  Engine::Transform* target = FingerTarget.Get();
  Engine::Transform* spot = pointTo.Get();
  if (!target || !spot) return;
  if (PlonketUI::CheckIfUI(spot->GetObject())) {
    target->SetPosition(spot->Position());
  } else {
    const Engine::Vector2 canvas = PlonketUI::WorldToCanvas(spot->Position());
    target->SetLocalPosition({canvas, 0});
  }
}

}  // namespace Tessary
