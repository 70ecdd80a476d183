#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Transform;
}

namespace Tessary {

class MeshPainter;

/// Turns the rock's mesh part (the object of the first mesh renderer under the root) a little under a one-finger
/// drag, within ±`maxRotationX` and ±`maxRotationY` degrees of `baseRotation`, easing a fixed fraction of the way each
/// frame. It also turns to a given pose over a time, and feeds its offset from the rest pose to the background's
/// parallax. A hold on the rock freezes it.
class PlonketRotator : public Engine::ComponentOf<PlonketRotator> {
 public:
  static void Describe(Engine::Fields<PlonketRotator>& fields);

  /// Centre of the limits, degrees; x and y count.
  Engine::Vector3 baseRotation{0, 180, 0};
  float maxRotationX = 20;
  float maxRotationY = 20;
  /// Degrees per world unit of finger movement, measured at the mesh part's distance from the camera.
  float speedFactor = 1;
  /// Fraction of the remaining angle covered per frame (not per second).
  float easeFactor = 0.3F;

  /// Whether a one-finger drag turns the rock.
  bool IsActive() const { return isActive_; }
  void SetIsActive(bool active) { isActive_ = active; }
  /// The drag easing moved the part on the last frame.
  bool IsRotating() const { return isRotating_; }
  /// A timed rotation runs.
  bool IsAnimating() const { return animating_; }

  /// The rest pose: the part's local Euler angles when the rock was created.
  Engine::Vector3 OrigRotation() const { return origRotation_; }
  /// The pose the part eases toward.
  Engine::Vector3 FinalRotation() const { return finalRot_; }
  Engine::Transform* RotatingPart() const { return rotatingPart_.Get(); }

  /// Starts a timed turn back to the rest pose (at once for a duration of 0 or less); returns the part's angles
  /// before the call.
  Engine::Vector3 GoToOrigin(float duration);
  /// The target becomes `rotation` clamped to the limits. With a positive duration the part turns there over that
  /// time (sine ease-out); otherwise it takes exactly `rotation` at once, unclamped, and an active rotator then eases
  /// back inside the limits.
  void RotateTo(Engine::Vector3 rotation, float duration);
  /// Keeps the current pose as the target and ends a timed turn.
  void Halt();
  /// Snaps to the rest pose and ends a timed turn.
  void Reset();

  /// `angle` (degrees in [0, 360)) held within [min, max]; near 0 all three are read as signed angles, so a range
  /// round 0 crosses it. The lower bound wins when the bounds are reversed. The result is in [0, 360) for bounds
  /// within (-360, 360).
  static float ClampAngle(float angle, float min, float max);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ClampFinalXY();
  void SetBGRotation() const;
  void Drag();

  Engine::Handle<MeshPainter> painter_;
  Engine::Handle<Engine::Transform> rotatingPart_;
  bool isActive_ = false;
  Engine::Vector3 origRotation_{0};
  Engine::Vector3 finalRot_{0};
  bool animating_ = false;
  Engine::Vector3 from_{0};
  float duration_ = 0;
  float timer_ = 0;
  bool isRotating_ = false;
};

}  // namespace Tessary
