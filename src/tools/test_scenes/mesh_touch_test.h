#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/collections/interval.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Tessary {

/// Pinch and pan of a mesh through a smoothed proxy, "TargetClone": gestures move and scale the proxy, which is held
/// inside a box that grows with the zoom, and the target eases toward it after every frame.
class MeshTouchTest : public Engine::ComponentOf<MeshTouchTest> {
 public:
  static void Describe(Engine::Fields<MeshTouchTest>& fields);

  /// The moved object; this one when unset.
  Engine::Handle<Engine::Transform> Target;
  /// The camera to zoom about the fingers with; the main camera when unset.
  Engine::Handle<Engine::Camera> MainCamera;
  Engine::Vector3 TargetSizeMul{1, 1, 1};
  /// The mesh's world size, taken at creation.
  Engine::Vector3 TargetSize{0};
  Kelvorin::Extended::Common::Data::Interval ScaleRange;
  float ZoomThreshold = 0;
  float ZoomSpeedMul = 1;
  float MoveSpeedMul = 0;
  float MoveDistanceMul = 0;
  Engine::Vector2 MovePositionMax{0};
  bool _isZoomed = false;

  /// The proxy shared by every instance.
  static inline Engine::Handle<Engine::Transform> _targetClone;
  /// The proxy's x scale.
  float TargetScale() const;

  Engine::Vector2 ScaleRangeValue() const { return {ScaleRange.Min, ScaleRange.Max}; }
  void SetScaleRangeValue(Engine::Vector2 range) { ScaleRange = {range.x, range.y}; }

  /// Scales the proxy about the fingers' centre; a pinch that would leave `ScaleRange` is ignored as a whole.
  void HandlePinch(float scale);
  /// Moves the proxy by the drag.
  void MoveMultiTouch(Engine::Vector2 delta);
  /// `MoveMultiTouch`, only while zoomed.
  void MoveSingleTouch(Engine::Vector2 delta);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
};

}  // namespace Tessary
