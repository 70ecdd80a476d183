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

class MeshAnimator;
class PlonketRotator;

/// Two-finger zoom and, while zoomed, pan of the rock. The gestures move and scale an invisible proxy, the source (a
/// root object shared by every rock of the scene); each frame the rock's root eases toward it, and the source is
/// pulled softly back into a box that follows the rock's size and the zoom, a point while unzoomed. Above
/// `ZoomThreshold` the view counts as zoomed: the drag rotation is off, the turn eases back to rest, and one finger
/// pans. While the animator is busy or the colour magnifier shows, the source follows the rock instead.
///
/// The game controller adds it to a freshly built rock and calls `Initialize`; the defaults below are the values
/// in force.
class MeshPinchPan : public Engine::ComponentOf<MeshPinchPan> {
 public:
  static void Describe(Engine::Fields<MeshPinchPan>& fields);

  /// Per-axis multiplier of the rock's size for the pan box.
  Engine::Vector3 TargetSizeMul{1, 1, 1};
  /// The source's allowed scale; a pinch that would leave it stops on its end.
  Kelvorin::Extended::Common::Data::Interval ScaleRange{1, 4};
  /// `ScaleRange` as scene data holds it: [min, max].
  Engine::Vector2 ScaleRangeValue() const { return {ScaleRange.Min, ScaleRange.Max}; }
  void SetScaleRangeValue(Engine::Vector2 range) { ScaleRange = {range.x, range.y}; }
  float ZoomThreshold = 1.1F;
  /// Rates (per second) at which the rock's scale and position follow the source.
  float ZoomSpeedMul = 6;
  float MoveSpeedMul = 10;

  /// Makes the shared source when there is none, names it after the rock and puts it on the rock, takes the main
  /// camera, the rotator, the animator and the rock's size, and listens to the pinch and drag gestures. Throws
  /// NullError when the camera, the rotator, the animator or a mesh filter is missing.
  MeshPinchPan& Initialize();

  /// The source's scale above `ZoomThreshold`, as of this frame's update.
  bool IsZoomed() const { return isZoomed_; }
  void SetIsZoomed(bool zoomed) { isZoomed_ = zoomed; }
  /// The source's x scale; the source always carries a uniform scale.
  float TargetScale() const;
  /// A pinch, or a pan, has moved this rock at least once.
  bool UsedZoom() const { return usedZoom_; }
  bool UsedPan() const { return usedPan_; }
  /// The rock's size in world units, taken by `Initialize`.
  Engine::Vector3 TargetSize() const { return targetSize_; }

  /// The shared source, or null before the first `Initialize` of the scene.
  static Engine::Transform* Source() { return source_.Get(); }

  /// Scales the source by `pinch` about the fingers' centre, cut so that the scale stays within `ScaleRange`.
  /// Only with two fingers down that did not start on the UI; a factor that would reach 0 is ignored.
  void HandlePinch(float pinch);
  /// Moves the source by `delta` game pixels on screen, when the fingers may pan.
  void MoveMultiTouch(Engine::Vector2 delta);
  /// `MoveMultiTouch`, only while zoomed: unzoomed, one finger turns the rock instead.
  void MoveSingleTouch(Engine::Vector2 delta);
  /// Puts the source on the rock: its position and scale, no rotation. Nothing without a source.
  void ResetSource();
  /// `ResetSource` when the source must follow the rock this frame, or did on the last.
  void TryOverrideSource();
  void UpdateIsZoomed();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool CheckSourceOverrideRequired() const;
  void Unsubscribe();

  static inline Engine::Handle<Engine::Transform> source_;
  Engine::Handle<PlonketRotator> meshRotator_;
  Engine::Handle<MeshAnimator> meshAnimator_;
  Engine::Handle<Engine::Camera> camera_;
  bool wasZoomed_ = false;
  float moveDistanceMul_ = 0;
  Engine::Vector2 movePositionMax_{0};
  Engine::Vector3 targetSize_{0};
  bool isZoomed_ = false;
  bool usedZoom_ = false;
  bool usedPan_ = false;
  bool subscribed_ = false;
  /// The source followed the rock on the last frame.
  bool sourceFollowed_ = false;
};

}  // namespace Tessary
