#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/scene/singleton_component.h"

namespace Engine {
class Transform;
}

namespace Tessary {

/// The marker that points at an area of the rock or at the hint button, on the overlay canvas. It has two looks:
/// `NormalMarker`, which plays once and fades out by itself, and `LoopingMarker`, which pulses until hidden. The
/// caller places the marker (screen pixels) before or after `Activate`. It takes no touches.
class HintMarker : public Kelvorin::SDK::SingletonComponent<HintMarker> {
 public:
  static void Describe(Engine::Fields<HintMarker>& fields);

  Engine::Handle<Engine::Object> NormalMarker;
  Engine::Handle<Engine::Object> LoopingMarker;
  /// A point on the rock to follow; none when placed by hand.
  Engine::Handle<Engine::Transform> targetPoint;

  /// Hides the marker, then shows one look: `LoopingMarker` when `isLooping`, else `NormalMarker`; `leftToRight`
  /// mirrors it (scale -1, 1, 1), for a target on the right.
  void Activate(bool isLooping, bool leftToRight);
  /// Both looks hidden, and no target.
  void Deactivate();
  /// Every frame from now, the marker stands at the main camera's screen point of `point`.
  void SetTarget(Engine::Transform* point);
  /// Whether either look is shown.
  bool IsShowing() const;

 protected:
  /// Registers, binds the two looks to the children of their names when the scene data does not, and hides both.
  void Awake() override;
  void LateUpdate() override;

 private:
  Engine::Object* FindNameChildObject(std::string_view name);
};

}  // namespace Tessary
