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

/// An older pinch-and-pan of the rock, kept switched off. Like `MeshPinchPan` it moves a shared proxy,
/// "MeshTouchSource", that the object eases toward after every frame's update; unlike it, a pinch that would leave
/// `ScaleRange` is ignored, not cut, any fingers may pinch, and two fingers always pan. Inert until `Enable`.
class MeshTouch : public Engine::ComponentOf<MeshTouch> {
 public:
  static void Describe(Engine::Fields<MeshTouch>& fields);

  /// The camera to zoom about the fingers with; the main camera when unset.
  Engine::Handle<Engine::Camera> Camera;
  Kelvorin::Extended::Common::Data::Interval ScaleRange;
  float ZoomThreshold = 0;
  /// Rates (per second) at which the object's scale and position follow the source.
  float ZoomSpeedMul = 0;
  float MoveSpeedMul = 0;

  Engine::Vector2 ScaleRangeValue() const { return {ScaleRange.Min, ScaleRange.Max}; }
  void SetScaleRangeValue(Engine::Vector2 range) { ScaleRange = {range.x, range.y}; }

  bool IsZoomed() const { return isZoomed_; }
  float MoveDistanceMul() const { return moveDistanceMul_; }
  /// Half-extents of the box the source is pulled into.
  Engine::Vector2 MovePositionMax() const { return movePositionMax_; }
  /// The mesh's size in world units, taken at creation.
  Engine::Vector3 MeshSize() const { return meshSize_; }

  /// The source's x scale; setting it scales the source uniformly.
  float SourceScale() const;
  void SetSourceScale(float scale);
  Engine::Vector3 SourcePosition() const;
  void SetSourcePosition(Engine::Vector3 position);
  /// The shared source, or null before the first creation in the scene.
  static Engine::Transform* Source() { return source_.Get(); }

  /// Enables the component and listens to the pinch and drag gestures.
  MeshTouch& Enable();
  /// Disables it and stops listening; also run when it is destroyed.
  MeshTouch& Disable();

  /// Scales the source by `scale` about the fingers' centre, only when the new scale lies within `ScaleRange`.
  void HandlePinch(float scale);
  /// Moves the source by `delta` game pixels on screen.
  void MoveMultiTouch(Engine::Vector2 delta);
  /// `MoveMultiTouch`, only while zoomed.
  void MoveSingleTouch(Engine::Vector2 delta);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Unsubscribe();

  static inline Engine::Handle<Engine::Transform> source_;
  bool isZoomed_ = false;
  float moveDistanceMul_ = 0;
  Engine::Vector2 movePositionMax_{0};
  Engine::Vector3 meshSize_{0};
  bool subscribed_ = false;
};

}  // namespace Tessary
