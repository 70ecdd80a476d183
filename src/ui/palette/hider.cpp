/*
 * Runs a small state machine over alpha: Show and Hide pick a state, Enter applies it, and Update
 * advances the timed ones until they hand over to the next. Enter restarts the timer and samples
 * the current alpha, so a call in the middle of a fade carries on from the alpha on screen.
 * FirstUse has to come before either, since it fetches the canvas group that Alpha and SetAlpha
 * work through.
 */
#include "ui/palette/hider.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "foundation/math/ease_func.h"

namespace Tessary {
namespace {

using Kelvorin::Extended::Common::Utilities::Eased;
using Kelvorin::Extended::Common::Utilities::EaseFunc;

}  // namespace

void Hider::Describe(Engine::Fields<Hider>& fields) {
  fields.Field("FadeInDuration", &Hider::FadeInDuration).Field("FadeOutDuration", &Hider::FadeOutDuration);
}

void Hider::Show(float delay) {
  FirstUse();
  delay_ = delay;
  GetObject().SetActive(true);
  fromAlpha_ = Alpha();
  // With a delay of 1 and the default durations, alpha falls to 0 within 0.2 s, the wait lasts
  // until 1 s, and the fade-in then takes 0.7 s.
  Enter(delay > 0 ? State::DELAY : FadeInDuration > 0 ? State::FADE_IN : State::SHOW);
}

void Hider::Hide(bool now) {
  FirstUse();
  Enter(!now && FadeOutDuration > 0 ? State::FADE_OUT : State::HIDE);
}

float Hider::Alpha() const {
  const Engine::CanvasGroup* group = canvasGroup_.Get();
  // Without a canvas group alpha reads 0 and SetAlpha does nothing, while the states and the
  // activation still run.
  return group ? group->Alpha() : 0;
}

void Hider::Update() {
  timer_ += Engine::Time::DeltaTime();
  switch (state_) {
    case State::DELAY:
      SetAlpha(Eased(fromAlpha_, 0, timer_, std::min(FadeOutDuration, delay_), EaseFunc::Linear));
      if (timer_ >= delay_) Enter(State::FADE_IN);
      break;
    case State::FADE_IN:
      SetAlpha(Eased(fromAlpha_, 1, timer_, FadeInDuration, EaseFunc::Linear));
      if (timer_ >= FadeInDuration) Enter(State::SHOW);
      break;
    case State::FADE_OUT:
      SetAlpha(Eased(fromAlpha_, 0, timer_, FadeOutDuration, EaseFunc::Linear));
      if (timer_ >= FadeOutDuration) Enter(State::HIDE);
      break;
    case State::OFF:
    case State::SHOW:
    case State::HIDE: break;
  }
}

void Hider::FirstUse() {
  if (used_) return;
  used_ = true;
  canvasGroup_ = GetComponent<Engine::CanvasGroup>();
  SetAlpha(0);
}

void Hider::Enter(State state) {
  state_ = state;
  timer_ = 0;
  fromAlpha_ = Alpha();
  if (state == State::HIDE) {
    SetAlpha(0);
    GetObject().SetActive(false);
  } else if (state == State::SHOW) {
    SetAlpha(1);
  }
}

void Hider::SetAlpha(float value) {
  if (Engine::CanvasGroup* group = canvasGroup_.Get()) group->SetAlpha(value);
}

}  // namespace Tessary
