#pragma once

#include "engine/core/color.h"
#include "engine/render/components/listed.h"
#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace Engine {

class Scene;

/// A scene's light and reflection settings. A scene holds at most one that counts: the first active, enabled one
/// among its objects. A scene without one is lit with the defaults below.
class RenderSettings : public ComponentOf<RenderSettings> {
 public:
  static void Describe(Fields<RenderSettings>& fields);

  Color AmbientColor{0.2F, 0.2F, 0.2F, 1};
  Color ReflectionColor = Color::Black();
  float ReflectionIntensity = 0;

  /// The settings of `scene`, or null when it has none.
  static RenderSettings* Of(const Scene& scene);
  /// The lighting that draws `scene`: its settings (or the defaults) and its first active, enabled directional
  /// light (or none).
  static Lighting LightingOf(const Scene& scene);

 private:
  Listed<RenderSettings> listed_{this};
};

}  // namespace Engine
