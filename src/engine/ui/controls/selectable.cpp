/*
 * Turns pointer counts and interactability into a state, and the state into a tint and scale
 * applied to a graphic and the object's transform. Pointer handlers only count; Update derives the
 * state each frame and fades from the look on screen to the new one. Tint and scale are factors of
 * a base colour and base scale, which must be read while the object is still in its resting look.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Engine {

void ColorBlock::Describe(RecordFields<ColorBlock>& fields) {
  fields.Field("normal", &ColorBlock::Normal)
      .Field("highlighted", &ColorBlock::Highlighted)
      .Field("pressed", &ColorBlock::Pressed)
      .Field("disabled", &ColorBlock::Disabled)
      .Field("colorMultiplier", &ColorBlock::ColorMultiplier)
      .Field("fadeDuration", &ColorBlock::FadeDuration);
}

void Selectable::Describe(Fields<Selectable>& fields) {
  fields.Property<bool>("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
      .Property<SelectableTransition>("transition", &Selectable::Transition, &Selectable::SetTransition)
      .Field("targetGraphic", &Selectable::target_)
      .Property<ColorBlock>("colors", &Selectable::Colors, &Selectable::SetColors)
      .Property<float>("pressedScale", &Selectable::PressedScale, &Selectable::SetPressedScale);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::StateAt(GetObject()).Interactable; }

void Selectable::SetTransition(SelectableTransition transition) {
  if (transition_ == transition) return;
  // The graphic goes back to its own colour before another transition takes it.
  if (Graphic* graphic = target_.Get(); graphic && transition_ == SelectableTransition::ColorTint)
    graphic->SetColor(baseColor_);
  transition_ = transition;
  // Ends a running fade at its goal, so the new transition starts from a settled look.
  fade_ = 1;
  Show(to_);
}

void Selectable::SetTargetGraphic(Handle<Graphic> graphic) {
  // The old graphic gets its own colour back, then the new one's colour is read before Show tints
  // it; reading later would take a tinted colour as the base.
  if (Graphic* old = target_.Get(); old && transition_ == SelectableTransition::ColorTint) old->SetColor(baseColor_);
  target_ = std::move(graphic);
  TakeGraphic();
  Show(now_);
}

void Selectable::TakeGraphic() {
  if (Graphic* graphic = target_.Get()) baseColor_ = graphic->Color();
}

Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  // A held finger that slides off drops the pressed look and regains it on return.
  if (pointersDown_ > 0 && pointersInside_ > 0) return State::Pressed;
  if (pointersInside_ > 0) return State::Highlighted;
  return State::Normal;
}

Selectable::Look Selectable::LookOf(State state) const {
  Look look;
  switch (state) {
    case State::Normal: look.Tint = colors_.Normal; break;
    case State::Highlighted: look.Tint = colors_.Highlighted; break;
    case State::Pressed: look.Tint = colors_.Pressed; break;
    case State::Disabled: look.Tint = colors_.Disabled; break;
  }
  look.Tint = look.Tint * colors_.ColorMultiplier;
  if (state == State::Pressed) look.Scale = pressedScale_;
  return look;
}

void Selectable::Show(const Look& look) {
  now_ = look;
  if (Graphic* graphic = target_.Get(); graphic && transition_ == SelectableTransition::ColorTint)
    graphic->SetColor(baseColor_ * look.Tint);
  // Without a press scale the object's scale is left to others.
  if (pressedScale_ == 1 && look.Scale == 1) return;
  // Multiplying the scale stored in Awake, not the current one, keeps repeated calls from
  // compounding.
  const Vector3 scale = baseScale_ * look.Scale;
  if (GetTransform().LocalScale() != scale) GetTransform().SetLocalScale(scale);
}

void Selectable::OnPointerDown(const PointerEventData&) { ++pointersDown_; }
// OnDisable zeroes the counts, so a late release could otherwise reach -1, and the next press
// would bring it to just 0 and not show.
void Selectable::OnPointerUp(const PointerEventData&) { pointersDown_ = std::max(pointersDown_ - 1, 0); }
void Selectable::OnPointerEnter(const PointerEventData&) { ++pointersInside_; }
void Selectable::OnPointerExit(const PointerEventData&) { pointersInside_ = std::max(pointersInside_ - 1, 0); }

// Runs before OnEnable applies the first tint, so the base values are the object's own.
void Selectable::Awake() {
  if (!target_) target_ = GetComponent<Graphic>();
  TakeGraphic();
  baseScale_ = GetTransform().LocalScale();
}

void Selectable::OnEnable() {
  shown_ = CurrentState();
  to_ = LookOf(shown_);
  fade_ = 1;
  Show(to_);
}

void Selectable::OnDisable() {
  pointersDown_ = pointersInside_ = 0;
  shown_ = State::Normal;
  // The default look is a white tint at scale 1, which gives the graphic its base colour back.
  to_ = {};
  fade_ = 1;
  Show(to_);
}

void Selectable::Update() {
  const State state = CurrentState();
  const Look target = LookOf(state);
  if (state != shown_) {
    // Starting from the look on screen lets a fade interrupted halfway turn round without a jump.
    from_ = now_;
    fade_ = colors_.FadeDuration > 0 ? 0 : 1;
  }
  shown_ = state;
  // Refreshed even when the state is unchanged, so new colours appear at the next Update without a
  // fade of their own.
  to_ = target;
  // With a duration of 0.1 and frames of 0.02 seconds, each step adds 0.2 and the fade ends in the
  // fifth frame.
  if (fade_ < 1) fade_ = std::min(fade_ + Time::UnscaledDeltaTime() / colors_.FadeDuration, 1.0F);
  const Look look = fade_ >= 1 ? to_ : Look{Lerp(from_.Tint, to_.Tint, fade_), Lerp(from_.Scale, to_.Scale, fade_)};
  if (!(look == now_)) Show(look);
}

}  // namespace Engine
