#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_scale.h"

namespace Engine {

class Camera;

/// Draws the scene's cameras through one Graphics. The newest live SceneRenderer is the current one, which
/// `Camera::Render` uses.
///
/// Screen cameras draw inside `Screen::Viewport()`, scaled to the surface they draw on; with a render scale below 1
/// that surface is the scaled buffer, which `DrawAll` stretches over the back buffer at the end.
class SceneRenderer {
 public:
  explicit SceneRenderer(Engine::Graphics& graphics);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;
  ~SceneRenderer();

  /// Throws InvalidOperationError when none exists.
  static SceneRenderer& Current();
  static bool HasCurrent();

  Engine::Graphics& Graphics() { return graphics_; }
  Engine::RenderScale& RenderScale() { return scale_; }

  /// Draws every active, enabled camera by depth, each with its own scene's lighting, and leaves the back buffer
  /// as the target with the whole of it as viewport. Cost: one DrawMesh per visible renderer, material and camera.
  void DrawAll();
  /// Draws one camera into its target, or into the back buffer for a screen camera, then gives back the target and
  /// viewport that were current.
  void Render(Camera& camera);

  /// Draws what lies behind a camera's world, after its clear and before its meshes, into the target and viewport
  /// already set; empty draws nothing. The interface renderer installs it for its backdrop canvases.
  static inline std::function<void(Camera&)> Backdrop;

 private:
  void Draw(Camera& camera, const std::shared_ptr<RenderTexture>& screen);

  Engine::Graphics& graphics_;
  Engine::RenderScale scale_;
  SceneRenderer* previous_;
  /// A mirrored object's material with its culling turned round, reused between draws.
  std::optional<Material> mirrored_;
};

}  // namespace Engine
