#pragma once

#include "engine/scene/handle.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "foundation/animation/ease_serializer.h"
#include "foundation/animation/ui_tween_animation.h"

namespace Kelvorin {

/// Fades the canvas group on its object in or out. A fade-in starts invisible: at creation the group's alpha is
/// set to 0 for FadeIn and 1 for FadeOut.
class FadeAnimation : public Engine::ComponentOf<FadeAnimation>, public IAnimationProvider {
 public:
  enum class FadeType { FadeIn = 0, FadeOut = 1 };

  static void Describe(Engine::Fields<FadeAnimation>& fields);

  FadeType Direction = FadeType::FadeIn;
  Engine::Ease Ease = Engine::Ease::OutQuad;

  /// Tweens the alpha to 1 (FadeIn) or 0 (FadeOut) over `duration`, and ends when the tween has.
  Engine::Routine PerformAnimation(float duration) override;

 protected:
  void Awake() override;

 private:
  Engine::Handle<Engine::CanvasGroup> _group;
};

}  // namespace Kelvorin

namespace Engine {

template <>
struct EnumNames<Kelvorin::FadeAnimation::FadeType> {
  using E = Kelvorin::FadeAnimation::FadeType;
  static constexpr std::pair<E, const char*> Table[] = {{E::FadeIn, "FadeIn"}, {E::FadeOut, "FadeOut"}};
};

}  // namespace Engine
