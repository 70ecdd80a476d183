/*
 * Binds the light's public fields to the keys that scene data uses for them.
 */
#include "engine/render/components/light.h"

namespace Engine {

void Light::Describe(Fields<Light>& fields) {
  fields.Field("type", &Light::Type)
      .Field("color", &Light::Color)
      .Field("intensity", &Light::Intensity)
      .Field("range", &Light::Range);
}

}  // namespace Engine
