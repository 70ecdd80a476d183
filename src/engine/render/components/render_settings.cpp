/*
 * Works out the lighting of one scene from the program-wide lists of settings and lights. Those
 * lists span scenes and run in order of creation, so each search filters by scene and the oldest
 * match wins.
 */
#include "engine/render/components/render_settings.h"

#include "engine/render/components/light.h"
#include "engine/scene/object.h"

namespace Engine {

void RenderSettings::Describe(Fields<RenderSettings>& fields) {
  fields.Field("ambientColor", &RenderSettings::AmbientColor)
      .Field("reflectionColor", &RenderSettings::ReflectionColor)
      .Field("reflectionIntensity", &RenderSettings::ReflectionIntensity);
}

RenderSettings* RenderSettings::Of(const Scene& scene) {
  for (RenderSettings* settings : Listed<RenderSettings>::All())
    if (settings->IsActiveAndEnabled() && settings->GetObject().GetScene() == &scene) return settings;
  return nullptr;
}

Lighting RenderSettings::LightingOf(const Scene& scene) {
  Lighting lighting;
  // Only a light found below raises this, so a scene without a directional light gets no direct
  // light.
  lighting.Light.Intensity = 0;
  if (const RenderSettings* settings = Of(scene)) {
    lighting.Ambient = settings->AmbientColor;
    lighting.Reflection = settings->ReflectionColor;
    lighting.ReflectionIntensity = settings->ReflectionIntensity;
  }
  for (const Light* light : Light::All()) {
    if (light->Type != LightType::Directional || !light->IsActiveAndEnabled()) continue;
    if (light->GetObject().GetScene() != &scene) continue;
    lighting.Light = {
        .Direction = light->GetTransform().Forward(), .Color = light->Color, .Intensity = light->Intensity};
    // A light of zero intensity also ends the search, so it keeps later directional lights from
    // being used.
    break;
  }
  return lighting;
}

}  // namespace Engine
