#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Tessary {

class CreateElement;

/// A label that fades in with an element's name, stays a moment and fades out: `OFF` → `FADE_IN` (0.1 s) → `WAIT`
/// (1.1 s) → `FADE_OUT` (0.2 s) → `OFF`, in game time, each fade linear from the alpha it starts at. The label is
/// its own object, with a canvas group for its alpha and a child text "Text"; it starts transparent.
class ElementNamePanel : public Engine::ComponentOf<ElementNamePanel> {
 public:
  enum class State { OFF = 0, FADE_IN = 1, WAIT = 2, FADE_OUT = 3 };

  static constexpr float FADE_IN_DURATION = 0.1F;
  static constexpr float WAIT_DURATION = 1.1F;
  static constexpr float FADE_OUT_DURATION = 0.2F;

  static void Describe(Engine::Fields<ElementNamePanel>& fields);

  Engine::Handle<Engine::Text> Text;

  /// Fades the label in with the element's button label; true when that is a new name. False, and nothing shown,
  /// for no element or one without a label. After `Reset` the first request that is not `forceName` is swallowed.
  bool Show(const std::shared_ptr<CreateElement>& element, bool forceName);
  /// The next unforced request is swallowed again, and the label goes.
  void Reset();
  bool IsActive() const;
  /// Deactivating also makes it transparent.
  void SetIsActive(bool active);
  /// Enters a state: its timer starts, the label shows unless `OFF`, and the fade starts from the present alpha.
  void SetState(State state);
  State CurrentState() const { return state_; }
  /// The canvas group's alpha; 0 without one, and writing then does nothing.
  float alpha() const;
  void SetAlpha(float value);

 protected:
  void Awake() override;
  void Update() override;

 private:
  State state_ = State::OFF;
  float timer_ = 0;
  float alphaFrom_ = 0;
  bool calledFirst = false;
  Engine::Handle<Engine::CanvasGroup> canvasGroup_;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::ElementNamePanel::State> {
  using E = Tessary::ElementNamePanel::State;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::OFF, "OFF"}, {E::FADE_IN, "FADE_IN"}, {E::WAIT, "WAIT"}, {E::FADE_OUT, "FADE_OUT"}};
};
