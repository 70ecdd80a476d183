/*
 * Drives the root's scale and position as a small state machine, advanced by a timer each frame.
 * Entering a state resets the timer and sets or records the starting scale; Update then eases
 * towards the target and enters Idle when the duration has passed. Immediate moves skip the easing
 * and write the final pose at once. Beside this, each Update adjusts the speed of the animator's
 * state machine and switches the collider by the animation state playing, whatever the
 * presentation state is.
 */
#include "painting/rock/mesh_animator.h"

#include "data/settings/game_settings.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "game/tessary_manager.h"
#include "painting/rock/mesh_pinch_pan.h"
#include "ui/legacy/daily_reward_box.h"

namespace Tessary {

using Kelvorin::Extended::Common::Utilities::Eased;

namespace {

/// Seconds a touch may last before the idle animation stops for it.
constexpr float kTouchGrace = 0.2F;

}  // namespace

void MeshAnimator::Describe(Engine::Fields<MeshAnimator>& fields) {
  fields.Field("_defaultZoomIn", &MeshAnimator::defaultZoomIn_)
      .Field("settings", &MeshAnimator::settings)
      .Field("State", &MeshAnimator::State)
      .Field("StateChanged", &MeshAnimator::StateChanged)
      .Property<bool>("CanPinchMove", &MeshAnimator::CanPinchMove, &MeshAnimator::SetCanPinchMove)
      .Operation("SetState", &MeshAnimator::SetState)
      .Operation("ProtoSelectAppear", &MeshAnimator::ProtoSelectAppear)
      .Operation("ZeroScale", &MeshAnimator::ZeroScale)
      .Operation("GoToDefaultZoomIn", &MeshAnimator::GoToDefaultZoomIn)
      .Operation("ResetAnimation", &MeshAnimator::ResetAnimation)
      .Operation("ResetScaleAndRotation", &MeshAnimator::ResetScaleAndRotation)
      .Operation("SetTrigger", &MeshAnimator::SetTrigger)
      .Operation("AfterCreateOrEdit", &MeshAnimator::AfterCreateOrEdit)
      .Operation("GalleryOpen", &MeshAnimator::GalleryOpen);
}

uint32_t MeshAnimator::IdleHash() {
  static const uint32_t hash = Engine::Animator::StateNameHash("DefaultStaticAnimClip");
  return hash;
}

uint32_t MeshAnimator::IdleAnimHash() {
  static const uint32_t hash = Engine::Animator::StateNameHash("IdleAnimClip");
  return hash;
}

void MeshAnimator::Awake() {
  renderer_ = GetObject().GetComponentInChildren<Engine::MeshRenderer>(true);
  animator_ = GetComponent<Engine::Animator>();
  collider_ = GetObject().GetComponentInChildren<Engine::Collider>(true);
  // With neither duration nor delay this takes the immediate path, so the rock wakes at scale 1,
  // at the centre and Idle.
  GoToOrigin(0, 0, EaseFunc::SineEaseOut);
}

bool MeshAnimator::IsVisible() const { return renderer_ && renderer_->Enabled(); }

void MeshAnimator::ToggleVisible(bool show) {
  if (renderer_ && renderer_->Enabled() != show) renderer_->SetEnabled(show);
}

void MeshAnimator::SetUniformScale(float value) {
  scale_ = value;
  GetTransform().SetLocalScale(Engine::Vector3(value));
}

Engine::Vector3 MeshAnimator::CurrentPosition() const { return GetTransform().LocalPosition(); }

void MeshAnimator::SetCurrentPosition(Engine::Vector3 position) { GetTransform().SetLocalPosition(position); }

void MeshAnimator::SetState(MeshAnimatorState state) {
  const MeshAnimatorState old = State;
  State = state;
  timer_ = 0;
  // Read back from the transform because other code can scale it directly, as the hand-over to the
  // reward box allows. The x component stands for all three.
  scale_ = GetTransform().LocalScale().x;
  switch (state) {
    case MeshAnimatorState::AppearProtoSelectDelay:
    // The waiting state already takes the starting scale, so the rock does not jump when the
    // appear animation begins a frame later.
    case MeshAnimatorState::AppearProtoSelect: SetUniformScale(ProtoSelectStartScale); break;
    case MeshAnimatorState::ScaleZero:
    case MeshAnimatorState::DailyReward: SetUniformScale(ScaleZero); break;
    case MeshAnimatorState::HideGift: SetUniformScale(GiftHideScale); break;
    case MeshAnimatorState::GotoOrigin:
    case MeshAnimatorState::GotoDefaultZoomIn:
      // A timed move starts where the rock is, and its start raises nothing.
      scaleFrom_ = GetTransform().LocalScale().x;
      posFrom_ = CurrentPosition();
      return;
    case MeshAnimatorState::Idle: break;
  }
  // Entering the current state again restarts its timer and starting scale but raises nothing.
  if (old != state) StateChanged.Invoke(state);
}

void MeshAnimator::GoToOrigin(float duration, float delay, EaseFunc ease) {
  if (duration <= 0 && delay <= 0) {
    // Scale and position are written before Idle is entered, so listeners to StateChanged find the
    // rock in its final pose.
    SetUniformScale(1);
    SetCurrentPosition(Engine::Vector3(0));
    SetState(MeshAnimatorState::Idle);
    return;
  }
  easeFunc_ = ease;
  duration_ = duration;
  SetState(MeshAnimatorState::GotoOrigin);
  // Must follow SetState, which zeroes the timer. With a delay of 0.5 and a duration of 0.3 the
  // timer starts at -0.5, and the move ends 0.8 seconds after the call.
  timer_ -= delay;
}

void MeshAnimator::GoToDefaultZoomIn(float duration) {
  if (duration <= 0) {
    SetUniformScale(defaultZoomIn_);
    SetCurrentPosition(Engine::Vector3(0));
    SetState(MeshAnimatorState::Idle);
    return;
  }
  easeFunc_ = EaseFunc::SineEaseOut;
  duration_ = duration;
  SetState(MeshAnimatorState::GotoDefaultZoomIn);
}

void MeshAnimator::ResetAnimation() {
  SetTrigger("Idle");
  GoToOrigin(0, 0, EaseFunc::SineEaseOut);
}

void MeshAnimator::ResetScaleAndRotation() {
  if (GetTransform().ChildCount() == 0) return;
  // This pose belongs to the child, separate from the root's scale and position that the states
  // write.
  Engine::Transform& pose = GetTransform().Child(0);
  pose.SetLocalScale(Engine::Vector3(1));
  // The quaternion takes w first, so this is the identity.
  pose.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
}

void MeshAnimator::SetTrigger(const std::string& name) {
  if (!name.empty() && animator_) animator_->SetTrigger(name);
}

void MeshAnimator::ResetTriggers() {
  const Engine::AnimatorController* controller = animator_->LoadedController();
  if (!controller) return;
  for (const Engine::AnimatorParameter& parameter : controller->Parameters)
    if (parameter.Type == Engine::AnimatorParameterType::Trigger) animator_->ResetTrigger(parameter.Name);
}

bool MeshAnimator::IsIdle() const { return animator_ && animator_->CurrentStateInfo().NameHash == IdleHash(); }

MeshInteractionsData& MeshAnimator::InteractionSettings() { return GameSettings::Current()->MeshInteractions; }

void MeshAnimator::UpdateAnimationSpeed() {
  if (!animator_ || !animator_->LoadedController()) return;
  const MeshPinchPan* zoomPan = TessaryManager::CurrentZoomPan();
  // Written anew each frame, so the speed returns to 1 by itself once the zoom and the touch are
  // over. The touch test below can only lower it to 0.
  animator_->SetFloat("SpeedMul", zoomPan && zoomPan->IsZoomed() ? 0 : 1);
  if (!Engine::Input::FingersDown().empty()) {
    // The grace is refilled only in frames without fingers, so a second finger does not extend it.
    // At 0.1 seconds a frame, two touched frames use up the 0.2 seconds and the third stops the
    // animation.
    if (timeLeft_ > 0) {
      timeLeft_ -= Engine::Time::DeltaTime();
    } else {
      animator_->SetFloat("SpeedMul", 0);
    }
  } else {
    timeLeft_ = kTouchGrace;
  }
}

void MeshAnimator::UpdateCollider() {
  if (!collider_ || !animator_) return;
  const uint32_t state = animator_->CurrentStateInfo().NameHash;
  collider_->SetEnabled(state == IdleHash() || state == IdleAnimHash());
}

void MeshAnimator::Update() {
  UpdateAnimationSpeed();
  timer_ += Engine::Time::DeltaTime();
  UpdateCollider();
  switch (State) {
    // Lasts until the next Update; entering the next state zeroes the timer, so that frame's time
    // is not taken from the appear animation.
    case MeshAnimatorState::AppearProtoSelectDelay: SetState(MeshAnimatorState::AppearProtoSelect); break;
    case MeshAnimatorState::AppearProtoSelect:
      SetUniformScale(
          Eased(ProtoSelectStartScale, ProtoSelectEndScale, timer_, ProtoSelectDuration, EaseFunc::QuarticEaseOut));
      // Idle sets no scale of its own, so the rock stays at the size the appear animation ended
      // with.
      if (timer_ >= ProtoSelectDuration) SetState(MeshAnimatorState::Idle);
      break;
    case MeshAnimatorState::GotoOrigin:
    case MeshAnimatorState::GotoDefaultZoomIn: {
      // Both timed moves share this code and differ only in the target scale; the position goes to
      // the centre in either case.
      const float target = State == MeshAnimatorState::GotoOrigin ? 1 : defaultZoomIn_;
      SetUniformScale(Eased(scaleFrom_, target, timer_, duration_, easeFunc_));
      SetCurrentPosition(Eased(posFrom_, Engine::Vector3(0), timer_, duration_, easeFunc_));
      // Checked after the pose is written, because Idle no longer moves the rock. This raises
      // StateChanged with Idle, even if the rock was Idle before the move, whose start raised
      // nothing.
      if (timer_ >= duration_) SetState(MeshAnimatorState::Idle);
      break;
    }
    default: break;
  }
}

void MeshAnimator::LateUpdate() {
  // Runs after Update, which leaves the transform alone in this state, so the reward box has the
  // last word on the pose. Without a manager or a box the rock stays at the zero scale it entered
  // with.
  if (State != MeshAnimatorState::DailyReward) return;
  const TessaryManager* manager = TessaryManager::Instance();
  if (manager && manager->RewardBox) manager->RewardBox->AnimatePlonket(GetTransform());
}

}  // namespace Tessary
