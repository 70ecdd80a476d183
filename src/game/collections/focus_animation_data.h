#pragma once

#include "engine/scene/type_info.h"

namespace Engine {
class Transform;
}

namespace Tessary {

/// The pulse of the menu's focused button: one scale step up to `ScaleTarget` and one back, each `Duration` long.
struct FocusAnimationData {
  /// Seconds of one scale step; 0.01 or less turns the pulse off.
  float Duration = 0.25F;
  /// Uniform scale at the top of the pulse.
  float ScaleTarget = 1.15F;

  static void Describe(Engine::RecordFields<FocusAnimationData>& fields);

  bool IsActive() const { return Duration > 0.01F; }
  /// Tweens the target's scale to `ScaleTarget` and back to its starting scale; nothing when not active.
  void Perform(Engine::Transform& target) const;
};

}  // namespace Tessary
