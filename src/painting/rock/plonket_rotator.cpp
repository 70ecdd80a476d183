/*
 * Turns the rock's mesh part toward a target pose, either over a set time or by easing after a
 * drag. Dragging changes only the target, `finalRot_`; `Update` is what moves the part. A timed
 * turn comes first and ignores both the active flag and a held finger. While the part turns, the
 * background receives the target's offset from the rest pose.
 */
#include "painting/rock/plonket_rotator.h"

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <string>

#include "engine/input/input.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "foundation/hooks/device_services.h"
#include "foundation/logging/null_guards.h"
#include "foundation/math/ease_func.h"
#include "game/backgrounds/background_manager.h"
#include "painting/painter/mesh_painter.h"
#include "platform/log.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;
using Kelvorin::Extended::Common::Utilities::EasedAngle;
using Kelvorin::Extended::Common::Utilities::EaseFunc;

namespace {

/// Once into [-180, 180].
float Wrapped(float degrees) {
  // One step is enough for the difference of two angles in [0, 360): 350 - 10 = 340 becomes -20.
  if (degrees > 180) return degrees - 360;
  if (degrees < -180) return degrees + 360;
  return degrees;
}

}  // namespace

void PlonketRotator::Describe(Engine::Fields<PlonketRotator>& fields) {
  fields.Property<bool>("isActive", &PlonketRotator::IsActive, &PlonketRotator::SetIsActive)
      .Field("baseRotation", &PlonketRotator::baseRotation)
      .Field("maxRotationX", &PlonketRotator::maxRotationX)
      .Field("maxRotationY", &PlonketRotator::maxRotationY)
      .Field("speedFactor", &PlonketRotator::speedFactor)
      .Field("easeFactor", &PlonketRotator::easeFactor)
      .Operation("Halt", &PlonketRotator::Halt)
      .Operation("Reset", &PlonketRotator::Reset);
}

// For limits of -20 and 20, 350 is read as -10, passes and returns as 350, while 30 is cut to 20.
// For limits of 160 and 200, 210 lies in the far half circle, is compared unchanged and gives 200.
float PlonketRotator::ClampAngle(float angle, float min, float max) {
  if (angle < 90 || angle > 270) {
    if (angle > 180) angle -= 360;
    if (min > 180) min -= 360;
    if (max > 180) max -= 360;
  }
  angle = Engine::Clamp(angle, min, max);
  return angle < 0 ? angle + 360 : angle;
}

void PlonketRotator::Awake() {
  painter_ = GetComponent<MeshPainter>();
  rotatingPart_ = &ThrowIfNull(GetObject().GetComponentInChildren<Engine::MeshRenderer>())->GetTransform();
  // `origRotation_` keeps the pose as found, while the next line clamps only the target; the check
  // below measures the gap between the two.
  origRotation_ = finalRot_ = rotatingPart_->LocalEulerAngles();
  ClampFinalXY();
  SetBGRotation();
  // A template whose rest pose lies outside its own limits would snap on its first turn; the content tool says so.
  if (Kelvorin::EditorMode::IsInsideEditor() && glm::length(finalRot_ - origRotation_) > 0.1F) {
    std::string name = GetObject().Name();
    // Removes each "(Clone)", 7 characters long, so the message names the template and not the
    // copy.
    for (auto clone = name.find("(Clone)"); clone != std::string::npos; clone = name.find("(Clone)"))
      name.erase(clone, 7);
    Platform::Log::Error(fmt::format("Plonket <{}> original rotation is out of its rotation limits.", name));
  }
  GoToOrigin(0);
}

// The angles are read first because a duration of 0 overwrites them inside `RotateTo`.
Engine::Vector3 PlonketRotator::GoToOrigin(float duration) {
  const Engine::Vector3 before = rotatingPart_->LocalEulerAngles();
  RotateTo(origRotation_, duration);
  return before;
}

void PlonketRotator::RotateTo(Engine::Vector3 rotation, float duration) {
  finalRot_ = rotation;
  ClampFinalXY();
  if (duration > 0) {
    // A call in the middle of a turn starts from the pose reached so far, with the timer back at
    // 0.
    from_ = rotatingPart_->LocalEulerAngles();
    duration_ = duration;
    timer_ = 0;
    animating_ = true;
  } else {
    rotatingPart_->SetLocalEulerAngles(rotation);
    animating_ = false;
  }
}

void PlonketRotator::Halt() {
  finalRot_ = rotatingPart_->LocalEulerAngles();
  animating_ = false;
}

// Unlike `RotateTo`, this leaves the target unclamped, so a rest pose outside the limits holds
// until the next drag or turn clamps it.
void PlonketRotator::Reset() {
  finalRot_ = origRotation_;
  rotatingPart_->SetLocalEulerAngles(origRotation_);
  animating_ = false;
}

// Leaves z alone. With the default base of 180 and a maximum of 20, y is held between 160 and 200.
void PlonketRotator::ClampFinalXY() {
  finalRot_.x = ClampAngle(finalRot_.x, baseRotation.x - maxRotationX, baseRotation.x + maxRotationX);
  finalRot_.y = ClampAngle(finalRot_.y, baseRotation.y - maxRotationY, baseRotation.y + maxRotationY);
}

// Works from the target, not from the part's present angles, so a timed turn hands over its final
// offset from the first frame. The axes are swapped because a turn about y shows as sideways
// movement and a turn about x as vertical movement.
void PlonketRotator::SetBGRotation() const {
  BackgroundManager* background = BackgroundManager::Instance();
  if (!background) return;
  const float dx = Wrapped(finalRot_.x - origRotation_.x), dy = Wrapped(finalRot_.y - origRotation_.y);
  background->SetRotation({dy, dx});
}

void PlonketRotator::Update() {
  Engine::Transform* part = rotatingPart_.Get();
  if (!part) return;
  if (animating_) {
    timer_ += Engine::Time::DeltaTime();
    part->SetLocalEulerAngles(EasedAngle(from_, finalRot_, timer_, duration_, EaseFunc::SineEaseOut));
    // Tested after the pose is written, so the frame that passes the duration still applies its
    // step.
    if (duration_ <= timer_) animating_ = false;
    SetBGRotation();
    return;
  }
  if (!isActive_ || (painter_ && painter_->FingerHeld())) return;
  // Without a usable finger this returns with the target unchanged, and the easing below carries
  // on toward it after the finger lifts.
  Drag();

  const Engine::Vector3 now = part->LocalEulerAngles();
  // Easing by a fraction never quite arrives, so below a hundredth of a degree the part's own
  // angles become the target and the motion ends.
  if (glm::distance(Engine::Vector2(finalRot_), Engine::Vector2(now)) < 0.01F) {
    isRotating_ = false;
    finalRot_ = now;
    return;
  }
  isRotating_ = true;
  // At the default factor, a gap of 10 degrees shrinks to 7, then 4.9. z keeps the part's own
  // value.
  part->SetLocalEulerAngles(
      {Engine::LerpAngle(now.x, finalRot_.x, easeFactor), Engine::LerpAngle(now.y, finalRot_.y, easeFactor), now.z});
  SetBGRotation();
}

void PlonketRotator::Drag() {
  const auto fingers = Engine::Input::FingersDown();
  if (fingers.size() != 1 || fingers.front()->StartedOverUi) return;
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  const Engine::Finger& finger = *fingers.front();
  const float depth = glm::distance(rotatingPart_->Position(), camera->GetTransform().Position());
  // Both screen points are projected at the same depth, so their difference is the finger's
  // movement alone.
  const Engine::Vector3 before = camera->ScreenToWorldPoint({finger.LastScreenPosition, depth});
  const Engine::Vector3 after = camera->ScreenToWorldPoint({finger.ScreenPosition, depth});
  finalRot_.x += -(after.y - before.y) * speedFactor;
  finalRot_.y += -(after.x - before.x) * speedFactor;
  // Clamping at once keeps a drag past the limit from piling up, so the rock responds as soon as
  // the finger turns back.
  ClampFinalXY();
}

}  // namespace Tessary
