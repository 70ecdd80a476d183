/*
 * Runs the grow and shrink animation of the magnifier as a small state machine. Show and Hide ask
 * for a state, SetState notes the starting scale, and Update moves the scale frame by frame until
 * the state's duration has passed. Once OFF is reached the object is inactive, so Update rests
 * until the next Show.
 */
#include "painting/capture/capture_viewer.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "foundation/math/ease_func.h"
#include "ui/palette/create_element_button.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {

using Kelvorin::Extended::Common::Utilities::Eased;
using Kelvorin::Extended::Common::Utilities::EaseFunc;

void CaptureViewer::Describe(Engine::Fields<CaptureViewer>& fields) {
  fields.Field("FinalSize", &CaptureViewer::FinalSize);
}

void CaptureViewer::Awake() {
  ceb = GetComponent<CreateElementButton>();
  // Null if the object's transform is no RectTransform; Show then skips the move.
  rt = dynamic_cast<Engine::RectTransform*>(&GetTransform());
  SetScale(0);
}

float CaptureViewer::Scale() const { return GetTransform().LocalScale().x; }

void CaptureViewer::SetScale(float value) { GetTransform().SetLocalScale({value, value, 1}); }

void CaptureViewer::Show(const std::shared_ptr<CreateElementPlonketColor>& color, Engine::Vector2 screenPoint) {
  if (state_ == State::OFF || state_ == State::HIDE) SetState(State::GROW);
  if (CreateElementButton* button = ceb.Get()) button->SetPlonketColorData(color);
  if (Engine::RectTransform* rect = rt.Get()) rect->SetAnchoredPosition(screenPoint * PlonketUI::canvasScaleFactor);
}

void CaptureViewer::Hide() {
  if (state_ == State::GROW || state_ == State::IDLE) SetState(State::HIDE);
}

void CaptureViewer::SetState(State value) {
  state_ = value;
  timer_ = 0;
  switch (value) {
    case State::OFF: GetObject().SetActive(false); break;
    case State::GROW:
    case State::HIDE:
      // Activating first lets a viewer that never woke set itself up (and its scale to 0) before the start size is
      // taken.
      GetObject().SetActive(true);
      // The animation picks up from this scale: hidden at 1.5 halfway through growing, the viewer
      // goes from 1.5 to 0 and still takes the full 0.1 s.
      fromSize_ = Scale();
      break;
    case State::IDLE: break;
  }
}

void CaptureViewer::Update() {
  timer_ += Engine::Time::DeltaTime();
  switch (state_) {
    case State::HIDE:
      SetScale(Eased(fromSize_, 0, timer_, HIDE_DURATION, EaseFunc::SineEaseIn));
      if (timer_ >= HIDE_DURATION) SetState(State::OFF);
      break;
    case State::GROW:
      SetScale(Eased(fromSize_, FinalSize, timer_, GROW_DURATION, EaseFunc::SineEaseOut));
      if (timer_ >= GROW_DURATION) {
        // Same effect as SetState(State::IDLE), which does nothing more for that state.
        state_ = State::IDLE;
        timer_ = 0;
      }
      break;
    case State::OFF:
    case State::IDLE: break;
  }
}

}  // namespace Tessary
