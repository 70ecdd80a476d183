/*
 * Turns pinch and drag events into changes of a hidden transform, then moves the rock toward it
 * once per frame. `Initialize` has to run first: it provides the source, measures the mesh and
 * subscribes the handlers. The handlers write only the source, using the pan box left by the last
 * update. `Update` then decides whether the rock overrides the source, refreshes the zoom flag,
 * rebuilds the box and eases the rock. The source handle is static, so instances act on one and
 * the same transform.
 */
#include "painting/rock/mesh_pinch_pan.h"

#include "engine/input/input.h"
#include "engine/input/screen_mover.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "foundation/logging/null_guards.h"
#include "game/tessary_manager.h"
#include "painting/capture/capture_viewer.h"
#include "painting/rock/camera_transform_extensions.h"
#include "painting/rock/check_zoom_pan_touch.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/plonket_rotator.h"
#include "painting/rock/position_extensions.h"
#include "services/app/tessary_analytics.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;
using Kelvorin::Extended::Common::Utilities::EaseFunc;

namespace {

/// The pan box's half-extents per unit of rock size and zoom.
constexpr float kMoveBoxFactor = 0.6F;
/// How fast the source is pulled into the box.
constexpr float kConstraintStep = 5;

}  // namespace

void MeshPinchPan::Describe(Engine::Fields<MeshPinchPan>& fields) {
  fields.Field("TargetSizeMul", &MeshPinchPan::TargetSizeMul)
      .Property<Engine::Vector2>("ScaleRange", &MeshPinchPan::ScaleRangeValue, &MeshPinchPan::SetScaleRangeValue)
      .Field("ZoomThreshold", &MeshPinchPan::ZoomThreshold)
      .Field("ZoomSpeedMul", &MeshPinchPan::ZoomSpeedMul)
      .Field("MoveSpeedMul", &MeshPinchPan::MoveSpeedMul);
}

// May be called again: an existing source is reused and renamed, and old listeners are dropped
// before new ones are added, so no gesture is handled twice. When a guard throws, the source has
// already been moved onto this rock, but the subscriptions are as they were.
MeshPinchPan& MeshPinchPan::Initialize() {
  if (!source_) source_ = &Engine::Object::Create("PinchPanSource").GetTransform();
  source_->GetObject().SetName(GetObject().Name() + "_PinchPanSource");
  ResetSource();

  camera_ = ThrowIfNull(Engine::Camera::Main());
  meshRotator_ = ThrowIfNull(GetComponent<PlonketRotator>());
  meshAnimator_ = ThrowIfNull(GetComponent<MeshAnimator>());
  const Engine::MeshFilter* filter = ThrowIfNull(GetObject().GetComponentInChildren<Engine::MeshFilter>());
  const Engine::Mesh* mesh = ThrowIfNull(filter->SharedMesh().get());
  // Bounds are in mesh space, so the filter's world scale is applied: 2 units at scale 1.5 give 3.
  // It is measured once; later zoom enters through `moveDistanceMul_`.
  targetSize_ = mesh->Bounds().Size() * filter->GetTransform().LossyScale();

  Unsubscribe();
  Engine::Input::Pinched.AddListener(this, &MeshPinchPan::HandlePinch);
  Engine::Input::MultiDragged.AddListener(this, &MeshPinchPan::MoveMultiTouch);
  Engine::Input::Dragged.AddListener(this, &MeshPinchPan::MoveSingleTouch);
  subscribed_ = true;
  return *this;
}

// The flag makes a second call, or a call before `Initialize`, do nothing.
void MeshPinchPan::Unsubscribe() {
  if (!subscribed_) return;
  Engine::Input::Pinched.RemoveListener(this, &MeshPinchPan::HandlePinch);
  Engine::Input::MultiDragged.RemoveListener(this, &MeshPinchPan::MoveMultiTouch);
  Engine::Input::Dragged.RemoveListener(this, &MeshPinchPan::MoveSingleTouch);
  subscribed_ = false;
}

// The fallback of 1 lies below the default `ZoomThreshold`, so a missing source reads as unzoomed.
float MeshPinchPan::TargetScale() const { return source_ ? source_->LocalScale().x : 1; }

void MeshPinchPan::HandlePinch(float pinch) {
  if (!source_ || !CheckZoomPanTouch::IsPinchValid()) return;
  const float scale = TargetScale();
  const float reached = scale * pinch;
  // With the default range, a pinch of 1.5 at scale 3 would reach 4.5; the factor is cut to 4 / 3
  // and the scale ends at 4.
  if (!ScaleRange.Contains(reached)) {
    // Also guards the division below, because a source scale of 0 makes `reached` 0.
    if (reached <= 0) return;
    // Lands exactly on the range's nearer end.
    pinch = ScaleRange.Crop(reached) / scale;
  }
  if (!usedZoom_) {
    usedZoom_ = true;
    TessaryAnalytics::SendUsedZoomPan("UsedZoom");
  }
  // The position is worked out with the cut factor, the same one applied to the scale below; with
  // the raw factor the source would still shift at the end of the range while its scale stood
  // still.
  Engine::Vector3 position = source_->LocalPosition();
  if (const Engine::Camera* camera = camera_.Get())
    position =
        CameraTransformExtensions::CalculateWorldCenter(*camera, position, pinch, Engine::Input::Gesture().Center);
  source_->SetLocalPosition(
      PositionExtensions::CalculateConstraintPosition(position, Engine::Vector3(movePositionMax_, 0), kConstraintStep));
  source_->SetLocalScale(source_->LocalScale() * pinch);
}

void MeshPinchPan::MoveMultiTouch(Engine::Vector2 delta) {
  if (!source_ || !CheckZoomPanTouch::IsPanValid()) return;
  if (!usedPan_) {
    usedPan_ = true;
    TessaryAnalytics::SendUsedZoomPan("UsedPan");
  }
  if (const Engine::Camera* camera = camera_.Get()) Engine::MoveOnScreen(*source_, delta, *camera);
}

void MeshPinchPan::MoveSingleTouch(Engine::Vector2 delta) {
  if (isZoomed_) MoveMultiTouch(delta);
}

// Once both scales are equal, the easing in `Update` has no scale difference left to close.
void MeshPinchPan::ResetSource() {
  Engine::Transform* source = source_.Get();
  if (!source) return;
  source->SetLocalPosition(GetTransform().LocalPosition());
  source->SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
  source->SetLocalScale(GetTransform().LocalScale());
}

// An animator handle that is empty counts as idle, so the source then stays under the gestures'
// control.
bool MeshPinchPan::CheckSourceOverrideRequired() const {
  if (!Enabled()) return true;
  if (const CaptureViewer* viewer = PlonketUI::CaptureViewer.Get(); viewer && viewer->IsActiveAndEnabled()) return true;
  return meshAnimator_ && meshAnimator_->State != MeshAnimatorState::Idle;
}

void MeshPinchPan::TryOverrideSource() {
  // Also on the first frame after: the animator's last step, which ends its work, is taken over too.
  const bool required = CheckSourceOverrideRequired();
  // If the requirement reads true, true, false, false over four frames, the first three reset the
  // source and the fourth leaves it alone.
  if (required || sourceFollowed_) ResetSource();
  sourceFollowed_ = required;
}

// Call it once per frame: `Update` compares the two flags to find the moment of zooming in, and a
// second call would wipe out that difference. A scale equal to the threshold is not zoomed.
void MeshPinchPan::UpdateIsZoomed() {
  wasZoomed_ = isZoomed_;
  isZoomed_ = TargetScale() > ZoomThreshold;
}

// The shared source may still hold another rock's pose; without this the rock would ease toward
// it.
void MeshPinchPan::OnEnable() { ResetSource(); }

void MeshPinchPan::OnDisable() { ResetSource(); }

// The order matters: the override may rewrite the source's scale, the zoom flag is read from that
// scale, and the box size depends on the flag.
void MeshPinchPan::Update() {
  if (!source_) return;
  const TessaryManager* manager = TessaryManager::Instance();
  // Here `isZoomed_` still holds the last frame's value. The call comes before the override check,
  // so a state it sets in the animator counts in this same frame.
  if (manager && manager->State() == GameState::Play && isZoomed_ && !CheckZoomPanTouch::IsPinchValid() &&
      meshAnimator_)
    meshAnimator_->GoToOrigin(0.3F, 0, EaseFunc::SineEaseOut);
  TryOverrideSource();
  UpdateIsZoomed();
  if (PlonketRotator* rotator = meshRotator_.Get()) {
    // Only on the frame that crosses the threshold, because each call restarts the timed turn. The
    // turn still runs after the next line switches the rotator off, as the rotator handles timed
    // turns before it looks at its active flag.
    if (!wasZoomed_ && isZoomed_) rotator->GoToOrigin(0.2F);
    rotator->SetIsActive(!isZoomed_);
  }
  // Unzoomed, the factor of 0 shrinks the box to a point, so the source drifts back to x = y = 0.
  // Zoomed to 2.5 with a rock 2 units wide and a multiplier of 1, the half-width is 2 * 2.5 * 0.6
  // = 3.
  moveDistanceMul_ = isZoomed_ ? Engine::Clamp(TargetScale(), 1.0F, ScaleRange.Max) : 0;
  movePositionMax_ = Engine::Vector2(targetSize_.x * TargetSizeMul.x, targetSize_.y * TargetSizeMul.y) *
                     moveDistanceMul_ * kMoveBoxFactor;
  source_->SetLocalPosition(PositionExtensions::CalculateConstraintPosition(
      source_->LocalPosition(), Engine::Vector3(movePositionMax_, 0), kConstraintStep));

  Engine::Transform& rock = GetTransform();
  const float dt = Engine::Time::DeltaTime();
  // Covers a share of the remaining gap: at 10 per second, a frame of 0.02 s closes a fifth of it.
  // The clamp stops a long frame, here above 0.1 s, from overshooting the source.
  rock.SetLocalPosition(rock.LocalPosition() +
                        (source_->LocalPosition() - rock.LocalPosition()) * Engine::Clamp01(dt * MoveSpeedMul));
  rock.SetLocalScale(rock.LocalScale() +
                     (source_->LocalScale() - rock.LocalScale()) * Engine::Clamp01(dt * ZoomSpeedMul));
}

// The source outlives this rock and its handle is kept, so it goes back to a neutral pose for
// whichever rock initializes next.
void MeshPinchPan::OnDestroy() {
  Unsubscribe();
  if (Engine::Transform* source = source_.Get()) {
    source->SetLocalPosition(Engine::Vector3(0));
    source->SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    source->SetLocalScale(Engine::Vector3(1));
  }
}

}  // namespace Tessary
