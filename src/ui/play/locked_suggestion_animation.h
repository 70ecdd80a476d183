#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
}

namespace Tessary {

/// A lock icon that breathes: while enabled, its colour swings from `StartColor` to `TargetColor` and back without
/// end. All four settings are scene data.
class LockedSuggestionAnimation : public Engine::ComponentOf<LockedSuggestionAnimation> {
 public:
  static void Describe(Engine::Fields<LockedSuggestionAnimation>& fields);

  Engine::Handle<Engine::Image> LockedIcon;
  Engine::Color StartColor = Engine::Color::White();
  Engine::Color TargetColor = Engine::Color::White();
  Engine::Ease Ease = Engine::Ease::InOutSine;
  /// Seconds of one swing.
  float AnimationTime = 1;

  bool IsAnimating() const { return tween_.IsActive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Tween tween_;
};

}  // namespace Tessary
