#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/components/scene_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_library.h"
#include "platform/file_system.h"
#include "platform/settings_store.h"
#include "platform/window.h"

namespace Tessary {
class GameSettings;
class MeshPainter;
}  // namespace Tessary

namespace Bench {

/// The rock stage as the game shows it while painting, on a hidden 540 x 960 window: three alpha-blended
/// full-screen background layers drawn by a camera of their own, then the baked Owl, lit, in its surface material,
/// seen by the main camera where the game's stage has it, with a painting bound by a fast paint.
///
/// The content comes from the source tree and the build's baked rocks.
class RockStage {
 public:
  RockStage();
  RockStage(const RockStage&) = delete;
  RockStage& operator=(const RockStage&) = delete;
  ~RockStage();

  /// One frame of 1/60 s: input, the scene's updates and animators, then every camera drawn. Does not wait for
  /// the GPU.
  void Frame();
  /// Starts a fill of the rock's largest area and holds it mid-way: game time stops, and every later frame runs
  /// the painter's brush step at the same phase.
  void HoldFill();

  Engine::Graphics& Graphics() { return graphics_; }
  std::string Renderer() const { return window_.GlRenderer(); }

 private:
  /// A scratch folder of stored settings, removed at the end.
  struct Scratch {
    Scratch();
    ~Scratch();
    std::filesystem::path Path;
  };

  Platform::Window window_;
  Scratch scratch_;
  Platform::FileSystem files_;
  Platform::SettingsStore prefs_;
  Engine::ShaderLibrary shaders_;
  Engine::Graphics graphics_;
  Engine::SceneRenderer renderer_;
  std::shared_ptr<Tessary::GameSettings> settings_;
  Tessary::MeshPainter* painter_ = nullptr;
};

}  // namespace Bench
