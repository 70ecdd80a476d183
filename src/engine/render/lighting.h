#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// Shaders see it as u_LightDirection (unit, towards the light) and u_LightColor (colour times intensity).
struct DirectionalLight {
  /// The way the light travels, in world space; need not be unit length.
  Vector3 Direction{0, -1, 0};
  Engine::Color Color = Engine::Color::White();
  /// Zero turns the light off.
  float Intensity = 1;
};

/// Scene-wide light and reflection settings, passed to every DrawMesh as u_AmbientColor, u_ReflectionColor and
/// u_ReflectionIntensity beside the directional light's uniforms.
struct Lighting {
  DirectionalLight Light;
  Engine::Color Ambient{0.2F, 0.2F, 0.2F, 1};
  Engine::Color Reflection = Engine::Color::Black();
  float ReflectionIntensity = 0;
};

}  // namespace Engine
