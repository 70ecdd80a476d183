/*
 * Takes and restores reflection settings that live in two places: the intensity in the active
 * scene's `RenderSettings`, the rest in the static fields of `EnvironmentReflections`. A snapshot
 * must be built before the override, since its constructor reads whatever is set at that moment.
 */
#include "data/settings/rendering_reflection_data.h"

#include "engine/render/components/render_settings.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "foundation/logging/object_logging.h"

namespace Tessary {
namespace {

// Looked up anew on each use, as the active scene can change between capture and restore; callers
// test the result for null.
Engine::RenderSettings* ActiveSettings() { return Engine::RenderSettings::Of(Engine::SceneManager::Active()); }

}  // namespace

RenderingReflectionData::RenderingReflectionData(std::string id)
    : id_(std::move(id)),
      cubemap_(EnvironmentReflections::Cubemap),
      resolution_(EnvironmentReflections::Resolution),
      bounces_(EnvironmentReflections::Bounces) {
  const Engine::RenderSettings* settings = ActiveSettings();
  // Without scene settings the captured intensity is 0, not the member's default of 1.
  intensity_ = settings ? settings->ReflectionIntensity : 0.0F;
}

RenderingReflectionData::RenderingReflectionData(std::string id, std::shared_ptr<Engine::Texture> cubemap,
                                                 int resolution, float intensity, int bounces)
    : id_(std::move(id)),
      cubemap_(std::move(cubemap)),
      resolution_(resolution),
      intensity_(intensity),
      bounces_(bounces) {}

void RenderingReflectionData::ReplaceCurrent() const {
  Kelvorin::Extended::Common::Extensions::LogMessage(*this, "Reverting environment reflection data: id={0}", id_);
  // Derived from the held texture, since no mode is captured: a snapshot without a texture
  // restores `Skybox`.
  EnvironmentReflections::Mode = Mode();
  EnvironmentReflections::Resolution = resolution_;
  if (Engine::RenderSettings* settings = ActiveSettings()) settings->ReflectionIntensity = intensity_;
  EnvironmentReflections::Bounces = bounces_;
  EnvironmentReflections::Cubemap = cubemap_;
}

}  // namespace Tessary
