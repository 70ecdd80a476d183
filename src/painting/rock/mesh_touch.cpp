/*
 * Zooms and pans an object through a shared proxy transform. `Awake` provides the proxy, the
 * camera and the mesh size, and `Enable` subscribes the gesture handlers, which write only to the
 * proxy. `Update` derives the zoom flag and the pan box from the proxy's scale; `LateUpdate` then
 * pulls the proxy toward that box and eases the object after it. A gesture therefore works with
 * the flag and box of the last update.
 */
#include "painting/rock/mesh_touch.h"

#include "engine/core/failure.h"
#include "engine/input/input.h"
#include "engine/input/screen_mover.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "foundation/logging/null_guards.h"
#include "painting/rock/camera_transform_extensions.h"
#include "painting/rock/position_extensions.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;

namespace {

/// The pan box's half-extents per unit of mesh size and zoom.
constexpr float kMoveBoxFactor = 0.55F;
// Share per second of the overshoot that is removed: a frame of 0.02 s takes back a tenth of it.
constexpr float kConstraintStep = 5;

}  // namespace

void MeshTouch::Describe(Engine::Fields<MeshTouch>& fields) {
  fields.Field("Camera", &MeshTouch::Camera)
      .Property<Engine::Vector2>("ScaleRange", &MeshTouch::ScaleRangeValue, &MeshTouch::SetScaleRangeValue)
      .Field("ZoomThreshold", &MeshTouch::ZoomThreshold)
      .Field("ZoomSpeedMul", &MeshTouch::ZoomSpeedMul)
      .Field("MoveSpeedMul", &MeshTouch::MoveSpeedMul);
}

// The proxy is moved onto this object even when an earlier instance created it, so the newest
// instance sets its starting pose.
void MeshTouch::Awake() {
  if (!source_) source_ = &Engine::Object::Create("MeshTouchSource").GetTransform();
  source_->SetPosition(GetTransform().Position());
  source_->SetRotation(GetTransform().Rotation());
  source_->SetLocalScale(GetTransform().LocalScale());
  if (!Camera) Camera = Engine::Camera::Main();
  if (!Camera) throw Engine::NullError("failed to locate camera");
  const Engine::MeshFilter* filter = ThrowIfNull(GetObject().GetComponentInChildren<Engine::MeshFilter>(true));
  const Engine::Mesh* mesh = ThrowIfNull(filter->SharedMesh().get());
  meshSize_ = mesh->Bounds().Size() * filter->GetTransform().LossyScale();
}

float MeshTouch::SourceScale() const { return source_ ? source_->LocalScale().x : 1; }

// Needs an existing source, as do the two position accessors; only `SourceScale` has a fallback.
// `HandlePinch` and `LateUpdate` check for one before they call these.
void MeshTouch::SetSourceScale(float scale) { source_->SetLocalScale(Engine::Vector3(scale)); }

Engine::Vector3 MeshTouch::SourcePosition() const { return source_->LocalPosition(); }

void MeshTouch::SetSourcePosition(Engine::Vector3 position) { source_->SetLocalPosition(position); }

MeshTouch& MeshTouch::Enable() {
  SetEnabled(true);
  // Repeated calls keep a single set of listeners, so a drag is not applied twice.
  if (!subscribed_) {
    Engine::Input::Pinched.AddListener(this, &MeshTouch::HandlePinch);
    Engine::Input::MultiDragged.AddListener(this, &MeshTouch::MoveMultiTouch);
    Engine::Input::Dragged.AddListener(this, &MeshTouch::MoveSingleTouch);
    subscribed_ = true;
  }
  return *this;
}

// The handlers do not look at the enabled flag, so switching the component off would not by itself
// stop gestures from moving the proxy; the listeners have to go as well.
MeshTouch& MeshTouch::Disable() {
  SetEnabled(false);
  Unsubscribe();
  return *this;
}

void MeshTouch::Unsubscribe() {
  if (!subscribed_) return;
  Engine::Input::Pinched.RemoveListener(this, &MeshTouch::HandlePinch);
  Engine::Input::MultiDragged.RemoveListener(this, &MeshTouch::MoveMultiTouch);
  Engine::Input::Dragged.RemoveListener(this, &MeshTouch::MoveSingleTouch);
  subscribed_ = false;
}

// With a range of 1 to 4, a pinch of 1.5 at scale 3 would give 4.5, so the whole event is dropped
// and the scale stays 3.
void MeshTouch::HandlePinch(float scale) {
  if (!source_ || !ScaleRange.Contains(SourceScale() * scale)) return;
  Engine::Vector3 position = SourcePosition();
  if (const Engine::Camera* camera = Camera.Get())
    position =
        CameraTransformExtensions::CalculateWorldCenter(*camera, position, scale, Engine::Input::Gesture().Center);
  SetSourcePosition(
      PositionExtensions::CalculateConstraintPosition(position, Engine::Vector3(movePositionMax_, 0), kConstraintStep));
  // The scale has not changed since the range check, so this product is the one that was tested.
  SetSourceScale(SourceScale() * scale);
}

void MeshTouch::MoveMultiTouch(Engine::Vector2 delta) {
  if (const Engine::Camera* camera = Camera.Get(); camera && source_) Engine::MoveOnScreen(*source_, delta, *camera);
}

void MeshTouch::MoveSingleTouch(Engine::Vector2 delta) {
  if (isZoomed_) MoveMultiTouch(delta);
}

void MeshTouch::Update() {
  // The in-class threshold of 0 makes every positive scale count as zoomed until another value is
  // set.
  isZoomed_ = SourceScale() > ZoomThreshold;
  moveDistanceMul_ = isZoomed_ ? Engine::Clamp(SourceScale(), 1.0F, ScaleRange.Max) : 0;
  // A mesh 2 units wide at zoom 2 gets a half-width of 2 * 2 * 0.55 = 2.2; unzoomed, the box is a
  // single point.
  movePositionMax_ = Engine::Vector2(meshSize_.x, meshSize_.y) * moveDistanceMul_ * kMoveBoxFactor;
}

void MeshTouch::LateUpdate() {
  if (!source_) return;
  SetSourcePosition(PositionExtensions::CalculateConstraintPosition(
      source_->Position(), Engine::Vector3(movePositionMax_, 0), kConstraintStep));
  Engine::Transform& self = GetTransform();
  const float dt = Engine::Time::DeltaTime();
  // The share of the gap is capped at 1, so a slow frame lands on the proxy and not beyond it.
  // With the in-class rates of 0 the object stays still whatever the proxy does.
  self.SetLocalPosition(self.LocalPosition() +
                        (SourcePosition() - self.LocalPosition()) * Engine::Clamp01(dt * MoveSpeedMul));
  self.SetLocalScale(self.LocalScale() +
                     (source_->LocalScale() - self.LocalScale()) * Engine::Clamp01(dt * ZoomSpeedMul));
}

// The listeners are bound to `this` and must not outlive it. The proxy keeps its pose until
// another `Awake` places it again.
void MeshTouch::OnDestroy() { Unsubscribe(); }

}  // namespace Tessary
