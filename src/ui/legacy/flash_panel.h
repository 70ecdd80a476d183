#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class Animator;
}

namespace Tessary {

/// A full-screen flash that shows for a moment and then plays its "Disappear" clip, whose
/// last event hides the panel (`AnimationUtils.Disable`).
class FlashPanel : public Engine::ComponentOf<FlashPanel> {
 public:
  static void Describe(Engine::Fields<FlashPanel>& fields);

  Engine::Handle<Engine::Animator> animator;
  /// Seconds the flash stays before it starts to disappear.
  float maxDuration = 0;
  float timer = 0;
  /// The "Disappear" clip is playing.
  bool hiding = false;

  /// Shows the panel for `maxDuration` seconds, from a new timer.
  void Show(float maxDuration);
  /// `now` hides the panel at once and leaves `hiding` as it is; otherwise the "Disappear" clip starts. A panel
  /// without an animator has no clip to end it, so it is hidden at once then too.
  void Hide(bool now);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Tessary
