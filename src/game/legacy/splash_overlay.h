#pragma once

#include "engine/animation/curve.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class CanvasGroup;
}

namespace Tessary {

/// An older full-screen overlay that fades out along `easing`, then deactivates its object. The first canvas group
/// below it, inactive ones included, carries the fade. The last one created is `Instance`.
class SplashOverlay : public Engine::ComponentOf<SplashOverlay> {
 public:
  static void Describe(Engine::Fields<SplashOverlay>& fields);

  /// Seconds of the fade.
  float duration = 0.6F;
  /// Alpha for the remaining share of the fade: evaluated from 1 at its start down to 0 at its end.
  Engine::AnimationCurve easing;
  bool isFading = false;
  Engine::Handle<Engine::CanvasGroup> canvasGroup;
  /// Game seconds into the fade.
  float timer = 0;

  static SplashOverlay* Instance() { return instance.Get(); }

  /// The overlay's object and its canvas group's object active, opaque.
  void Show();
  void FadeOut();

 protected:
  void Awake() override;
  void Update() override;

 private:
  static inline Engine::Handle<SplashOverlay> instance;
};

/// Switches to another product's scene, "quabble", in place of every open scene two frames after it starts.
class SceneSwap : public Engine::ComponentOf<SceneSwap> {
 protected:
  void Start() override;

 private:
  Engine::Routine Swap();
};

}  // namespace Tessary
