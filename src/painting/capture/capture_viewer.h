#pragma once

#include <memory>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"

namespace Engine {
class RectTransform;
}

namespace Tessary {

class CreateElementButton;
class CreateElementPlonketColor;

/// The magnifier that follows a held finger and shows the colour under it: a palette button that grows to
/// `FinalSize` in 0.3 s when shown and shrinks to nothing in 0.1 s when hidden. Its object is inactive while it is
/// off. Sits on the palette button object whose `CreateElementButton` shows the colour.
class CaptureViewer : public Engine::ComponentOf<CaptureViewer> {
 public:
  enum class State { OFF = 0, GROW = 1, IDLE = 2, HIDE = 3 };

  static constexpr float GROW_DURATION = 0.3F;
  static constexpr float HIDE_DURATION = 0.1F;

  static void Describe(Engine::Fields<CaptureViewer>& fields);

  /// Scale when fully shown.
  float FinalSize = 3;

  /// Grows from wherever it is unless already growing or shown, shows `color`, and moves to the screen point (game
  /// pixels), converted to canvas units. Called every frame of a hold, so it follows the finger.
  void Show(const std::shared_ptr<CreateElementPlonketColor>& color, Engine::Vector2 screenPoint);
  /// Shrinks away when growing or shown; nothing otherwise.
  void Hide();
  /// Enters the state with its timer at 0. OFF deactivates the object; GROW and HIDE activate it and start from the
  /// present scale.
  void SetState(State value);

  State CurrentState() const { return state_; }
  /// Seconds in the current state.
  float Timer() const { return timer_; }
  float FromSize() const { return fromSize_; }
  /// The local x scale; setting s makes the local scale (s, s, 1).
  float Scale() const;
  void SetScale(float value);

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Handle<CreateElementButton> ceb;
  Engine::Handle<Engine::RectTransform> rt;
  State state_ = State::OFF;
  float timer_ = 0;
  float fromSize_ = 0;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::CaptureViewer::State> {
  using E = Tessary::CaptureViewer::State;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::OFF, "OFF"}, {E::GROW, "GROW"}, {E::IDLE, "IDLE"}, {E::HIDE, "HIDE"}};
};
