#pragma once

#include <string>

#include "data/settings/event_arguments.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Engine {
class Animator;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tessary {

/// The onboarding's pointing finger, on the overlay canvas above every screen. `Point` shows it at a button or at
/// the rock after a delay, with one of the pointing animations; any modal panel opening puts it away at once.
///
/// Children, bound by name: "FingerTarget" (the anchor moved onto the target), "FingerPointer" (the finger graphic,
/// below the anchor) and "FingerAnimator" (the animator whose triggers play the pointing: "PointUp", "PointDown",
/// "PointUpFromLeft", "Click", "ClickShort", "PinchZoom", "SwipeQuabble", "StirQuabble"). The finger takes no touches.
class FingerPanel : public Engine::ComponentOf<FingerPanel> {
 public:
  using PointType = FingerPointType;
  enum class State { OFF = 0, DELAY = 1, DRAG_PLAY = 2, DRAG_STIR = 3, POINT_BUTTON = 4, PLONK = 5 };

  static void Describe(Engine::Fields<FingerPanel>& fields);

  /// The panel, set by `Init`.
  static inline Engine::Handle<FingerPanel> Instance;

  Engine::Handle<Engine::Transform> FingerTarget;
  Engine::Handle<Engine::Transform> FingerPointer;
  Engine::Handle<Engine::Animator> FingerAnimator;
  /// What the finger points at; none when off.
  Engine::Handle<Engine::Transform> pointTo;
  PointType pointType = PointType::PointUp;
  /// Seconds before the state that follows the delay.
  float delayDuration = 1;

  /// Called once by the interface root on its first frame: becomes `Instance`, turns the finger off whenever a modal
  /// panel opens from then on, binds the children and enters `OFF`.
  void Init();

  /// Shows the finger at `target` (its descendant "FingerPos" when it has one) after `delay` seconds. Dropped when
  /// the target is not active in the scene, or while a modal panel is open unless `bypassModalPanel` or the target
  /// lies under an active modal panel itself.
  void Point(Engine::Transform* target, float delay, PointType type, bool bypassModalPanel);
  void Point(Engine::Object* target, float delay, PointType type, bool bypassModalPanel);
  /// The finger off.
  void Hide();
  /// Places the finger again while it points, after the banner moved the layout.
  void BannerUpdated();
  /// The swipe demonstration after `delay` seconds; ignored while a modal panel is open.
  void PlaySample(float delay);
  /// The plonk demonstration on `object` (its child "FingerPos" when it has one) after `delay` seconds; ignored while
  /// a modal panel is open.
  void PlayPlonket(Engine::Object* object, float delay);

  /// In `PLONK` with the finger shown; the rock's finger dent reads it with `pointPos`.
  bool isPlonking() const;
  /// In `DRAG_PLAY` with the finger shown.
  bool isPlaying() const;
  /// The finger's world position; on the overlay canvas x and y are screen pixels.
  Engine::Vector3 pointPos() const;

  State CurrentState() const { return _state; }
  /// Enters `state` now; the delay of `Point` ends in it.
  void SetState(State state);

 protected:
  void Update() override;

 private:
  void Bind();
  /// Moves the anchor onto `pointTo`: a UI object at its world position, a scene object at its canvas position.
  void PlaceOnTarget();

  State _state = State::OFF;
  State _nextState = State::OFF;
  /// Seconds in the current state.
  float _timer = 0;
  bool listening_ = false;
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::FingerPanel::State> {
  using E = Tessary::FingerPanel::State;
  static constexpr std::pair<E, const char*> Table[] = {{E::OFF, "OFF"},
                                                        {E::DELAY, "DELAY"},
                                                        {E::DRAG_PLAY, "DRAG_PLAY"},
                                                        {E::DRAG_STIR, "DRAG_STIR"},
                                                        {E::POINT_BUTTON, "POINT_BUTTON"},
                                                        {E::PLONK, "PLONK"}};
};
