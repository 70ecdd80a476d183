#pragma once

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/tween/ease.h"
#include "engine/ui/rect_transform.h"
#include "foundation/animation/ease_serializer.h"
#include "foundation/animation/ui_tween_animation.h"

namespace Kelvorin {

/// Axes as flags.
enum class VectorComponents { X = 2, Y = 4, Z = 8 };

constexpr VectorComponents operator|(VectorComponents a, VectorComponents b) {
  return static_cast<VectorComponents>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(VectorComponents set, VectorComponents axis) {
  return (static_cast<int>(set) & static_cast<int>(axis)) != 0;
}

/// Scales the rect transform on its object toward `Target` on the axes flagged in `Components`; the other axes
/// keep their scale.
class ScaleAnimation : public Engine::ComponentOf<ScaleAnimation>, public IAnimationProvider {
 public:
  static void Describe(Engine::Fields<ScaleAnimation>& fields);

  Engine::Vector3 Target{1};
  VectorComponents Components = VectorComponents::X | VectorComponents::Y | VectorComponents::Z;
  Engine::Ease Ease = Engine::Ease::OutQuad;

  Engine::Routine PerformAnimation(float duration) override;

 protected:
  void Awake() override;

 private:
  Engine::Handle<Engine::RectTransform> _transform;
};

}  // namespace Kelvorin

namespace Engine {

/// Scene data gives the flags as their sum (2 + 4 = 6), or one name.
template <>
struct EnumNames<Kelvorin::VectorComponents> {
  using E = Kelvorin::VectorComponents;
  static constexpr std::pair<E, const char*> Table[] = {{E::X, "X"}, {E::Y, "Y"}, {E::Z, "Z"}};
};

}  // namespace Engine
