#pragma once

#include "engine/core/color.h"
#include "engine/render/components/listed.h"
#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"

namespace Engine {

enum class LightType { Directional, Point };

template <>
struct EnumNames<LightType> {
  static constexpr std::pair<LightType, const char*> Table[] = {{LightType::Directional, "Directional"},
                                                                {LightType::Point, "Point"}};
};

/// A light in the scene. A directional light shines along its object's forward axis (+z); a point light from its
/// object's position out to `Range`. Scenes are lit by their first active, enabled directional light; point lights
/// are kept as data for shaders that read them.
class Light : public ComponentOf<Light> {
 public:
  static void Describe(Fields<Light>& fields);

  LightType Type = LightType::Directional;
  Engine::Color Color = Engine::Color::White();
  /// Zero turns the light off.
  float Intensity = 1;
  /// World units, for a point light.
  float Range = 10;

  static const std::vector<Light*>& All() { return Listed<Light>::All(); }

 private:
  Listed<Light> listed_{this};
};

}  // namespace Engine
