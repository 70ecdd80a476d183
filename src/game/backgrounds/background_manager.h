#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "foundation/scene/singleton_component.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Tessary {

class PaintingBackground;
struct ThemedBackground;

/// Owns the painting background behind the rock: takes each new themed background, eases the layers' parallax
/// toward the rock's turn while a rock is being painted or shown, and lends its canvas to the share picture's
/// camera.
///
/// Its canvas is a backdrop: it draws behind the world of the camera it points at (the main camera unless told
/// otherwise), so the rock stands in front of it and the menu's panels over both.
class BackgroundManager : public Kelvorin::SDK::SingletonComponent<BackgroundManager> {
 public:
  static void Describe(Engine::Fields<BackgroundManager>& fields);

  /// Parallax easing rate, per second.
  static inline float EaseFactor = 3;

  /// The background last applied; none before the first.
  std::shared_ptr<ThemedBackground> CurrentBackground;
  float NearSpeed = 1;
  float FarSpeed = 1;
  /// The canvas above the manager.
  Engine::Handle<Engine::Canvas> Canvas;
  /// The painting background among the children.
  Engine::Handle<PaintingBackground> Current;

  /// The target parallax rotation, written by the rock's rotator: its turn from the rest pose in degrees.
  Engine::Vector2 Rotation() const { return rotation_; }
  void SetRotation(Engine::Vector2 rotation) { rotation_ = rotation; }
  /// The rotation the layers show now; zero without a painting background.
  Engine::Vector2 ParallaxRotation() const;

  /// Makes `background` the painting background, its layers placed at the target rotation at once. None is ignored.
  void ChangeBackground(std::shared_ptr<ThemedBackground> background);
  /// Points the background's canvas at `camera` and scales the manager's object uniformly by `scale`; returns the
  /// camera it pointed at before, for the call that puts it back.
  Engine::Camera* SwitchMode(Engine::Camera* camera, float scale);
  float Scale() const { return scale_; }

  /// Whether the game is painting or showing a rock (`Play`, `Create` or `Edit`), the only states in which the
  /// layers move.
  static bool IsEditingRock();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Vector2 rotation_{0};
  /// The camera pointed at, kept also without a canvas.
  Engine::Handle<Engine::Camera> camera_;
  float scale_ = 1;
  bool cameraChosen_ = false;
};

}  // namespace Tessary
