/*
 * Holds one rock's reflection values and pushes them to two places: the static
 * `EnvironmentReflections` values and the render settings of the scene the object is in. Setters
 * only store until `Initialize` has run; from then on each one pushes the whole set again.
 */
#include "painting/stage/environment_reflections_override.h"

#include "data/settings/rendering_reflection_data.h"
#include "engine/assets/assets.h"
#include "engine/render/components/render_settings.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/logging/component_logging.h"

namespace Tessary {

using Self = EnvironmentReflectionsOverride;

void EnvironmentReflectionsOverride::Describe(Engine::Fields<EnvironmentReflectionsOverride>& fields) {
  // Bound through the setters, so a value written by way of these fields is also applied at once
  // after initialisation.
  fields.Property<std::shared_ptr<Engine::Texture>>("CustomCubemap", &Self::CustomCubemap, &Self::SetCustomCubemap)
      .Property<int>("SkyboxReflectionResolution", &Self::SkyboxReflectionResolution,
                     &Self::SetSkyboxReflectionResolution)
      .Property<float>("ReflectionIntensity", &Self::ReflectionIntensity, &Self::SetReflectionIntensity)
      .Operation("Initialize", &Self::Initialize);
}

void EnvironmentReflectionsOverride::SetCustomCubemap(std::shared_ptr<Engine::Texture> cubemap) {
  // A null cubemap is valid and turns the mode back to the sky's on the next apply.
  customCubemap_ = std::move(cubemap);
  ApplyIfInitialized();
}

void EnvironmentReflectionsOverride::SetSkyboxReflectionResolution(int resolution) {
  skyboxReflectionResolution_ = resolution;
  ApplyIfInitialized();
}

void EnvironmentReflectionsOverride::SetReflectionIntensity(float intensity) {
  reflectionIntensity_ = intensity;
  ApplyIfInitialized();
}

void EnvironmentReflectionsOverride::Initialize() {
  Kelvorin::Extended::Common::Extensions::LogMessage(*this, "Setting rendering reflections data: id={0}", Name());
  Apply();
  // Set last, so the flag stays false if applying fails. Calling `Initialize` again simply applies
  // the current values once more.
  isInitialized_ = true;
}

void EnvironmentReflectionsOverride::ApplyIfInitialized() const {
  if (isInitialized_) Apply();
}

void EnvironmentReflectionsOverride::Apply() const {
  EnvironmentReflections::Mode = customCubemap_ ? ReflectionMode::Custom : ReflectionMode::Skybox;
  EnvironmentReflections::Resolution = skyboxReflectionResolution_;
  // Intensity belongs to a scene, unlike the other three values, so it is skipped when the object
  // has no scene or the scene no render settings.
  if (Engine::Scene* scene = GetObject().GetScene())
    if (Engine::RenderSettings* settings = Engine::RenderSettings::Of(*scene))
      settings->ReflectionIntensity = reflectionIntensity_;
  EnvironmentReflections::Cubemap = customCubemap_;
}

}  // namespace Tessary
