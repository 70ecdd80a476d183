#pragma once

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Engine {
class Camera;
}

namespace Tessary {

/// The painting background behind the rock. Its parallax follows the rock's turn.
class BackgroundManager : public Kelvorin::SDK::SingletonComponent<BackgroundManager> {
 public:
  static void Describe(Engine::Fields<BackgroundManager>& fields);

  /// The rock's turn from its rest pose in degrees: x about the vertical axis, y the tilt.
  Engine::Vector2 Rotation() const { return rotation_; }
  void SetRotation(Engine::Vector2 rotation) { rotation_ = rotation; }
  /// The parallax rotation now shown, easing toward `Rotation`.
  Engine::Vector2 ParallaxRotation() const { return parallax_; }

  /// Points the background at `camera` with a uniform `scale`; returns the camera it followed before.
  Engine::Camera* SwitchMode(Engine::Camera* camera, float scale);
  float Scale() const { return scale_; }

 protected:
  void Update() override;

 private:
  Engine::Vector2 rotation_{0};
  Engine::Vector2 parallax_{0};
  Engine::Handle<Engine::Camera> camera_;
  float scale_ = 1;
};

}  // namespace Tessary
