#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class RectTransform;
}

namespace Tessary {

/// Shrinks a rectangle on screens wider than 0.6 (width over height), once, when created: scale factor
/// s = 1 − (ratio − 0.6) × `factor` on x and y, and, with `modifySize`, the width divided by s so that the layout
/// width stays. On other screens the authored scale and size stay.
class SimpleFixByRatio : public Engine::ComponentOf<SimpleFixByRatio> {
 public:
  static void Describe(Engine::Fields<SimpleFixByRatio>& fields);

  float factor = 2;
  bool modifySize = true;
  Engine::Vector3 localScaleOrig{1};
  Engine::Vector2 sizeDeltaOrig{0};

  void Fix();

 protected:
  void Awake() override;

 private:
  Engine::Handle<Engine::RectTransform> rect_;
};

/// Fires the animator trigger of the highest listed ratio that the screen's width over height exceeds, each time it
/// is enabled, after asking the ad manager to look at the banner again.
class RatioFixWithAnimator : public Engine::ComponentOf<RatioFixWithAnimator> {
 public:
  struct State {
    float ratio = 1;
    std::string trigger;
    static void Describe(Engine::RecordFields<State>& fields);
  };

  static void Describe(Engine::Fields<RatioFixWithAnimator>& fields);

  std::vector<State> states;

 protected:
  void OnEnable() override;
};

/// Scales an object by `TabletScale` on tablet-shaped screens (width over height above 0.66), each time it is
/// enabled, from the scale it had when first enabled.
class ScaleTablet : public Engine::ComponentOf<ScaleTablet> {
 public:
  static void Describe(Engine::Fields<ScaleTablet>& fields);

  float TabletScale = 0.8F;

 protected:
  void OnEnable() override;

 private:
  bool initialized_ = false;
  Engine::Vector3 originalScale{1};
};

}  // namespace Tessary
