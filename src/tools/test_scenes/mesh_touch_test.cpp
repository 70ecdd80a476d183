/*
 * Turns pinch and drag events into a smoothed movement of a mesh. The event handlers change only
 * the proxy transform; Update derives the zoom state and the pan limits from the proxy's scale,
 * and LateUpdate constrains the proxy and moves the target part of the way toward it. The proxy
 * handle is static, so instances alive together steer the same proxy.
 */
#include "tools/test_scenes/mesh_touch_test.h"

#include "engine/core/failure.h"
#include "engine/input/input.h"
#include "engine/input/screen_mover.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_filter.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"
#include "painting/rock/camera_transform_extensions.h"
#include "painting/rock/position_extensions.h"

namespace Tessary {
namespace {

// The pinch and the per-frame constraint both pass this value, so they limit the proxy in the same
// way.
constexpr float kConstraintStep = 5;

}  // namespace

void MeshTouchTest::Describe(Engine::Fields<MeshTouchTest>& fields) {
  // ScaleRange is exposed as one vector, with x as the minimum and y as the maximum.
  fields.Field("Target", &MeshTouchTest::Target)
      .Field("MainCamera", &MeshTouchTest::MainCamera)
      .Field("TargetSizeMul", &MeshTouchTest::TargetSizeMul)
      .Property<Engine::Vector2>("ScaleRange", &MeshTouchTest::ScaleRangeValue, &MeshTouchTest::SetScaleRangeValue)
      .Field("ZoomThreshold", &MeshTouchTest::ZoomThreshold)
      .Field("ZoomSpeedMul", &MeshTouchTest::ZoomSpeedMul)
      .Field("MoveSpeedMul", &MeshTouchTest::MoveSpeedMul);
}

void MeshTouchTest::Awake() {
  if (!Target) Target = &GetTransform();
  if (!MainCamera) MainCamera = Engine::Camera::Main();
  if (!MainCamera) throw Engine::NullError("failed to locate main camera for the mesh pinch/pan behaviour");
  const auto* filter = Target->GetObject().GetComponentInChildren<Engine::MeshFilter>(true);
  if (!filter || !filter->SharedMesh()) throw Engine::NullError("no mesh filter found for the pinch/pan behaviour");
  // Bounds times world scale: a mesh 2 units wide at scale 3 counts as 6. It is measured once, so
  // later zooming does not feed back into the pan limits.
  TargetSize = filter->SharedMesh()->Bounds().Size() * filter->GetTransform().LossyScale();
  // The proxy starts at the target's pose, so the first easing step has no distance to cover. A
  // later instance that finds a living proxy takes it over as it stands.
  if (!_targetClone) {
    Engine::Transform& clone = Engine::Object::Create("TargetClone").GetTransform();
    clone.SetPosition(Target->Position());
    clone.SetRotation(Target->Rotation());
    clone.SetLocalScale(Target->LocalScale());
    _targetClone = &clone;
  }
  // The listeners come last, so an Awake that throws above has registered nothing.
  Engine::Input::Pinched.AddListener(this, &MeshTouchTest::HandlePinch);
  Engine::Input::MultiDragged.AddListener(this, &MeshTouchTest::MoveMultiTouch);
  Engine::Input::Dragged.AddListener(this, &MeshTouchTest::MoveSingleTouch);
}

void MeshTouchTest::OnDestroy() {
  Engine::Input::Pinched.RemoveListener(this, &MeshTouchTest::HandlePinch);
  Engine::Input::MultiDragged.RemoveListener(this, &MeshTouchTest::MoveMultiTouch);
  Engine::Input::Dragged.RemoveListener(this, &MeshTouchTest::MoveSingleTouch);
}

float MeshTouchTest::TargetScale() const { return _targetClone ? _targetClone->LocalScale().x : 1; }

void MeshTouchTest::HandlePinch(float scale) {
  Engine::Transform* clone = _targetClone.Get();
  // The product is tested, not the factor: at scale 1.5 a pinch of 1.5 asks for 2.25 and is
  // dropped if the range ends at 2.
  if (!clone || !ScaleRange.Contains(TargetScale() * scale)) return;
  Engine::Vector3 position = clone->LocalPosition();
  // Without a camera the proxy is scaled where it stands. With one, the position is worked out
  // before the new scale is set.
  if (const Engine::Camera* camera = MainCamera.Get())
    position =
        CameraTransformExtensions::CalculateWorldCenter(*camera, position, scale, Engine::Input::Gesture().Center);
  clone->SetLocalPosition(
      PositionExtensions::CalculateConstraintPosition(position, Engine::Vector3(MovePositionMax, 0), kConstraintStep));
  clone->SetLocalScale(clone->LocalScale() * scale);
}

void MeshTouchTest::MoveMultiTouch(Engine::Vector2 delta) {
  if (const Engine::Camera* camera = MainCamera.Get(); camera && _targetClone)
    Engine::MoveOnScreen(*_targetClone, delta, *camera);
}

void MeshTouchTest::MoveSingleTouch(Engine::Vector2 delta) {
  // The flag dates from the last Update, so a pinch takes effect on single-finger drags after the
  // next one.
  if (_isZoomed) MoveMultiTouch(delta);
}

void MeshTouchTest::Update() {
  // The comparison is strict: a scale equal to the threshold does not count as zoomed.
  _isZoomed = TargetScale() > ZoomThreshold;
  // Zero while not zoomed shrinks the pan limits to nothing.
  MoveDistanceMul = _isZoomed ? Engine::Clamp(TargetScale(), 1.0F, ScaleRange.Max) : 0;
  // For a size of 4, a multiplier of 1 and a zoom of 2, the limit is 4 * 1 * 2 * 0.55 = 4.4 on
  // that axis.
  MovePositionMax =
      Engine::Vector2(TargetSize.x * TargetSizeMul.x, TargetSize.y * TargetSizeMul.y) * MoveDistanceMul * 0.55F;
}

void MeshTouchTest::LateUpdate() {
  Engine::Transform* clone = _targetClone.Get();
  Engine::Transform* target = Target.Get();
  if (!clone || !target) return;
  clone->SetLocalPosition(PositionExtensions::CalculateConstraintPosition(
      clone->Position(), Engine::Vector3(MovePositionMax, 0), kConstraintStep));
  const float dt = Engine::Time::DeltaTime();
  // Covers a share of the remaining distance: 0.02 seconds at speed 5 gives a tenth. The clamp to
  // 1 keeps a long frame from overshooting, and a speed of 0 leaves the target's position
  // unchanged.
  target->SetLocalPosition(target->LocalPosition() +
                           (clone->LocalPosition() - target->LocalPosition()) * Engine::Clamp01(dt * MoveSpeedMul));
  target->SetLocalScale(target->LocalScale() +
                        (clone->LocalScale() - target->LocalScale()) * Engine::Clamp01(dt * ZoomSpeedMul));
}

}  // namespace Tessary
