/*
 * Shows an element's name briefly, as a small timed state machine. `Show` starts the cycle through
 * `SetState`, and `Update` moves it on as each state's time runs out. `SetState` resets the timer
 * and the fade's starting alpha together, so states should change through it.
 */
#include "ui/palette/element_name_panel.h"

#include "data/catalogue/create_element.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/math/ease_func.h"

namespace Tessary {
namespace {

using Kelvorin::Extended::Common::Utilities::Eased;
using Kelvorin::Extended::Common::Utilities::EaseFunc;

}  // namespace

void ElementNamePanel::Describe(Engine::Fields<ElementNamePanel>& fields) {
  fields.Field("Text", &ElementNamePanel::Text);
}

void ElementNamePanel::Awake() {
  canvasGroup_ = GetComponent<Engine::CanvasGroup>();
  if (!Text) Text = GameUtils::DeepChild<Engine::Text>(GetObject(), "Text");
  SetAlpha(0);
}

bool ElementNamePanel::Show(const std::shared_ptr<CreateElement>& element, bool forceName) {
  if (!element) return false;
  const auto& label = element->buttonLabel;
  if (!label) return false;
  // An unforced first request only sets the flag; the second one shows the label. A forced request
  // sets the flag too, so nothing is swallowed after it.
  if (!forceName && !calledFirst) {
    calledFirst = true;
    return false;
  }
  calledFirst = true;
  // Entered before the text comparison, so asking for the same name again restarts the fade and
  // the wait although the result is false.
  SetState(State::FADE_IN);
  Engine::Text* text = Text.Get();
  if (!text || text->Content() == *label) return false;
  text->SetText(*label);
  return true;
}

void ElementNamePanel::Reset() {
  calledFirst = false;
  SetIsActive(false);
}

bool ElementNamePanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void ElementNamePanel::SetIsActive(bool active) {
  GetObject().SetActive(active);
  if (!active) SetAlpha(0);
}

void ElementNamePanel::SetState(State state) {
  state_ = state;
  timer_ = 0;
  SetIsActive(state != State::OFF);
  // Read after `SetIsActive`, which zeroes the alpha on `OFF`. A label asked for again halfway
  // through fading out, at alpha 0.5, fades in from 0.5 without a jump.
  alphaFrom_ = alpha();
}

float ElementNamePanel::alpha() const {
  const Engine::CanvasGroup* group = canvasGroup_.Get();
  return group ? group->Alpha() : 0;
}

void ElementNamePanel::SetAlpha(float value) {
  if (Engine::CanvasGroup* group = canvasGroup_.Get()) group->SetAlpha(value);
}

void ElementNamePanel::Update() {
  // Time beyond a state's duration is dropped, since `SetState` starts the next one at 0.
  timer_ += Engine::Time::DeltaTime();
  switch (state_) {
    case State::FADE_IN:
      SetAlpha(Eased(alphaFrom_, 1, timer_, FADE_IN_DURATION, EaseFunc::Linear));
      if (timer_ >= FADE_IN_DURATION) SetState(State::WAIT);
      break;
    case State::WAIT:
      if (timer_ >= WAIT_DURATION) SetState(State::FADE_OUT);
      break;
    case State::FADE_OUT:
      SetAlpha(Eased(alphaFrom_, 0, timer_, FADE_OUT_DURATION, EaseFunc::Linear));
      if (timer_ >= FADE_OUT_DURATION) SetState(State::OFF);
      break;
    case State::OFF: break;
  }
}

}  // namespace Tessary
