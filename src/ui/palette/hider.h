#pragma once

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"

namespace Engine {
class CanvasGroup;
}

namespace Tessary {

/// A cover that fades in and out through the canvas group on its own object, in game time, each fade linear from the
/// alpha it starts at. `Show` with a delay first dips to transparent (within the shorter of `FadeOutDuration` and
/// the delay), waits out the delay, then fades in; `HIDE` leaves the cover inactive until the next `Show`.
class Hider : public Engine::ComponentOf<Hider> {
 public:
  enum class State { OFF = 0, DELAY = 1, FADE_IN = 2, SHOW = 3, FADE_OUT = 4, HIDE = 5 };

  static void Describe(Engine::Fields<Hider>& fields);

  float FadeInDuration = 0.7F;
  float FadeOutDuration = 0.2F;

  /// Activates the cover and fades it in, after `delay` seconds when positive.
  void Show(float delay = 0);
  /// Fades the cover out, or hides it at once when `now` or without a fade-out.
  void Hide(bool now = false);

  State CurrentState() const { return state_; }
  float Alpha() const;

 protected:
  void Update() override;

 private:
  /// The first `Show` or `Hide` takes the canvas group and makes it transparent.
  void FirstUse();
  void Enter(State state);
  void SetAlpha(float value);

  Engine::Handle<Engine::CanvasGroup> canvasGroup_;
  bool used_ = false;
  State state_ = State::OFF;
  float timer_ = 0;
  float delay_ = 0;
  float fromAlpha_ = 0;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::Hider::State> {
  using E = Tessary::Hider::State;
  static constexpr std::pair<E, const char*> Table[] = {{E::OFF, "OFF"},           {E::DELAY, "DELAY"},
                                                        {E::FADE_IN, "FADE_IN"},   {E::SHOW, "SHOW"},
                                                        {E::FADE_OUT, "FADE_OUT"}, {E::HIDE, "HIDE"}};
};
