#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Engine {
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tessary {

/// Keeps `Target` at the world point at depth 0 behind the centre of its own UI rectangle, through the main camera,
/// every frame. A frame without a main camera or a target changes nothing.
class UIWorldRay : public Engine::ComponentOf<UIWorldRay> {
 public:
  static void Describe(Engine::Fields<UIWorldRay>& fields);

  /// The last screen point, (centre x, centre y, -camera world z), and the world point behind it.
  Engine::Vector3 ScreenPosition{0};
  Engine::Vector3 WorldPosition{0};
  Engine::Handle<Engine::Transform> Target;

 protected:
  /// NullError when its object has no UI rectangle.
  void Awake() override;
  void Update() override;

 private:
  std::array<Engine::Vector3, 4> _screenWorldCorners{};
  Engine::Handle<Engine::RectTransform> _transform;
};

}  // namespace Tessary
