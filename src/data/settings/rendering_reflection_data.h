#pragma once

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace Tessary {

/// Where environment reflections come from: the sky, or a texture of their own.
enum class ReflectionMode { Skybox, Custom };

/// The engine's environment reflection settings of the active scene, taken at one moment and put back later, so
/// that a rock which overrides reflections while it is shown leaves no trace.
class RenderingReflectionData {
 public:
  /// The current settings.
  explicit RenderingReflectionData(std::string id);
  RenderingReflectionData(std::string id, std::shared_ptr<Engine::Texture> cubemap, int resolution, float intensity,
                          int bounces);

  const std::string& Id() const { return id_; }
  const std::shared_ptr<Engine::Texture>& Cubemap() const { return cubemap_; }
  int SkyboxReflectionResolution() const { return resolution_; }
  float ReflectionIntensity() const { return intensity_; }
  int ReflectionBounces() const { return bounces_; }
  /// Custom while a texture is held.
  ReflectionMode Mode() const { return cubemap_ ? ReflectionMode::Custom : ReflectionMode::Skybox; }

  /// Logs "Reverting environment reflection data: id=<Id>", then writes the mode, the resolution, the intensity,
  /// the bounces and the texture back, in that order.
  void ReplaceCurrent() const;

 private:
  std::string id_;
  std::shared_ptr<Engine::Texture> cubemap_;
  int resolution_ = 128;
  float intensity_ = 1;
  int bounces_ = 1;
};

/// The engine's reflection settings beside the scene's `RenderSettings`: what `RenderingReflectionData` takes and
/// restores. The stage reads them when it draws.
struct EnvironmentReflections {
  static inline ReflectionMode Mode = ReflectionMode::Skybox;
  static inline int Resolution = 128;
  static inline int Bounces = 1;
  static inline std::shared_ptr<Engine::Texture> Cubemap;
};

}  // namespace Tessary
