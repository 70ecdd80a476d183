#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/handle.h"

namespace Engine {
class Transform;
}

namespace Tessary {

/// Plots the colours of the editor colour list as cubes in RGB, HSV or HSL space, with one more cube that follows
/// `newColor`. Needs an object "Main" with a descendant "EditorColors" and an object "Template" with a descendant
/// "Color" (a cube); the plot rebuilds when `type` changes.
class ColorGraph : public Engine::ComponentOf<ColorGraph> {
 public:
  enum class Type { RGB = 0, HSV = 1, HSL = 2 };
  /// The colour list, in the project's assets; read from the content folder, which holds them.
  static constexpr const char* ColorListPath = "Assets/Editor/QuabbleColors.Colors";

  static void Describe(Engine::Fields<ColorGraph>& fields);

  Engine::Color newColor = Engine::Color::White();
  bool rotate = false;
  Type type = Type::HSL;
  float fov = 60;
  Type _type = Type::HSL;
  Engine::Handle<Engine::Transform> Main;
  Engine::Handle<Engine::Transform> newCol;

  /// The plot position of a colour in the current space. Throws ArgumentError "Strange indeed: <type>" for a type
  /// outside the three.
  Engine::Vector3 GetPosByColor(float r, float g, float b, float a) const;
  Engine::Vector3 GetPosByColor(Engine::Color color) const { return GetPosByColor(color.r, color.g, color.b, color.a); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Build();
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::ColorGraph::Type> {
  using E = Tessary::ColorGraph::Type;
  static constexpr std::pair<E, const char*> Table[] = {{E::RGB, "RGB"}, {E::HSV, "HSV"}, {E::HSL, "HSL"}};
};
