#pragma once

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "game/backgrounds/background_changer.h"

namespace Engine {
class RectTransform;
}

namespace Tessary {

/// The background behind the rock. Its far and near layers slide with the parallax rotation, each at its own speed;
/// the overlay stays put.
class PaintingBackground : public Engine::ComponentOf<PaintingBackground, BackgroundChanger> {
 public:
  static void Describe(Engine::Fields<PaintingBackground>& fields);

  /// Takes the speeds from the manager (the near speed for a far layer that ignores its own), the background's
  /// name, and the three layers.
  void SetBackground(const ThemedBackground& background) override;

  /// The parallax rotation now shown, in the rock rotator's degrees.
  Engine::Vector2 Rotation() const { return _rotation; }
  /// Puts the far layer at far speed x `rotation` and the near one at near speed x `rotation`, in canvas units.
  void SetRotation(Engine::Vector2 rotation);

  float FarSpeed() const { return _farSpeed; }
  float NearSpeed() const { return _nearSpeed; }

 private:
  Engine::Handle<Engine::RectTransform> _rectTransform;
  float _farSpeed = 1;
  float _nearSpeed = 1;
  Engine::Vector2 _rotation{0};
};

}  // namespace Tessary
