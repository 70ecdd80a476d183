#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {
class Texture;
}

namespace Tessary {

/// A rock's own environment reflections. `Initialize` writes them into the scene's settings: custom reflections
/// from `CustomCubemap` when one is set, else the sky's, with its resolution and intensity. Once initialised, every
/// change of a value applies them again. The game state controller restores the previous settings before each
/// rock rebuild, so a rock without this component shows those.
class EnvironmentReflectionsOverride : public Engine::ComponentOf<EnvironmentReflectionsOverride> {
 public:
  static void Describe(Engine::Fields<EnvironmentReflectionsOverride>& fields);

  const std::shared_ptr<Engine::Texture>& CustomCubemap() const { return customCubemap_; }
  void SetCustomCubemap(std::shared_ptr<Engine::Texture> cubemap);
  int SkyboxReflectionResolution() const { return skyboxReflectionResolution_; }
  void SetSkyboxReflectionResolution(int resolution);
  float ReflectionIntensity() const { return reflectionIntensity_; }
  void SetReflectionIntensity(float intensity);
  bool IsInitialized() const { return isInitialized_; }

  void Initialize();

 private:
  void Apply() const;
  void ApplyIfInitialized() const;

  std::shared_ptr<Engine::Texture> customCubemap_;
  int skyboxReflectionResolution_ = 128;
  float reflectionIntensity_ = 1;
  bool isInitialized_ = false;
};

}  // namespace Tessary
