#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/events/public_event.h"
#include "foundation/math/ease_func.h"
#include "painting/rock/mesh_animator_settings.h"
#include "painting/rock/mesh_animator_state.h"

namespace Engine {
class Animator;
class Collider;
class MeshRenderer;
}  // namespace Engine

namespace Tessary {

struct MeshInteractionsData;

/// The rock's presentation states on its root object: the appear animation, hidden at scale zero, timed returns to
/// scale 1 at the centre and to the default zoom, and the hand-over to the reward box. It writes the root's uniform
/// scale and local position. It forwards triggers to the rock's state machine, sets its "SpeedMul" to 0 while the
/// view is zoomed or a touch has lasted 0.2 s, and enables the rock's collider only while the machine plays one of
/// its idle states, "DefaultStaticAnimClip" or "IdleAnimClip".
class MeshAnimator : public Engine::ComponentOf<MeshAnimator> {
 public:
  using EaseFunc = Kelvorin::Extended::Common::Utilities::EaseFunc;

  static constexpr float ProtoSelectStartScale = 0.65F;
  static constexpr float GiftHideScale = 0.1F;
  static constexpr float ScaleZero = 0;
  static constexpr float ProtoSelectEndScale = 0.85F;
  /// Seconds.
  static constexpr float ProtoSelectDuration = 0.8F;

  static void Describe(Engine::Fields<MeshAnimator>& fields);

  MeshAnimatorSettings settings;
  /// Written directly by the hint focus too; `SetState` is the way that raises `StateChanged`.
  MeshAnimatorState State = MeshAnimatorState::Idle;
  /// Raised when `SetState` changes the state, except on entering GotoOrigin and GotoDefaultZoomIn.
  Kelvorin::Extended::Common::Data::PublicEvent<MeshAnimatorState> StateChanged;

  /// The state names' hashes the collider test compares with.
  static uint32_t IdleHash();
  static uint32_t IdleAnimHash();

  bool CanPinchMove() const { return canPinchMove_; }
  void SetCanPinchMove(bool value) { canPinchMove_ = value; }

  /// Whether the rock's mesh renderer is enabled.
  bool IsVisible() const;
  void ToggleVisible(bool show);

  /// The last uniform scale set, or read on a state change.
  float UniformScale() const { return scale_; }
  /// Sets the root's local scale to (value, value, value).
  void SetUniformScale(float value);
  /// The root's local position.
  Engine::Vector3 CurrentPosition() const;
  void SetCurrentPosition(Engine::Vector3 position);

  /// Enters `state`, restarting its timer, and sets the scale it starts at.
  void SetState(MeshAnimatorState state);
  void ProtoSelectAppear() { SetState(MeshAnimatorState::AppearProtoSelectDelay); }
  /// Scale 0: the rock is invisible until something scales it again.
  void ZeroScale() { SetState(MeshAnimatorState::ScaleZero); }
  void GiftHide() { SetState(MeshAnimatorState::HideGift); }
  void AnimateWithReward() { SetState(MeshAnimatorState::DailyReward); }

  /// Eases to scale 1 at the centre over `duration` after holding still for `delay` seconds; with neither, goes
  /// there at once. A delay needs a positive duration.
  void GoToOrigin(float duration, float delay, EaseFunc ease);
  /// Eases (sine ease-out) to the default zoom at the centre; at once for a duration of 0 or less.
  void GoToDefaultZoomIn(float duration);
  /// Triggers "Idle" and returns to scale 1 at the centre at once.
  void ResetAnimation();
  /// The root's first child back to scale 1 and no rotation.
  void ResetScaleAndRotation();

  /// Sets a trigger of the state machine; nothing for an empty name or without a machine.
  void SetTrigger(const std::string& name);
  /// Clears every trigger of the state machine.
  void ResetTriggers();
  void AfterCreateOrEdit() { SetTrigger("AfterCreateOrEdit"); }
  void GalleryOpen() { SetTrigger("GalleryOpen"); }
  void TriggerStartPainting() { SetTrigger("StartPainting"); }
  void CreateDone() { SetTrigger("CreateDone"); }
  /// The state machine plays "DefaultStaticAnimClip".
  bool IsIdle() const;

  static MeshInteractionsData& InteractionSettings();

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void UpdateAnimationSpeed();
  void UpdateCollider();

  Engine::Handle<Engine::MeshRenderer> renderer_;
  Engine::Handle<Engine::Animator> animator_;
  Engine::Handle<Engine::Collider> collider_;
  float scaleFrom_ = 1;
  /// Seconds since the state was entered; negative during a delay.
  float timer_ = 0;
  float duration_ = 0;
  /// Grace seconds of a touch before the idle animation stops.
  float timeLeft_ = 0;
  Engine::Vector3 posFrom_{0};
  EaseFunc easeFunc_ = EaseFunc::SineEaseOut;
  float scale_ = 1;
  float defaultZoomIn_ = 2;
  bool canPinchMove_ = false;
};

}  // namespace Tessary
