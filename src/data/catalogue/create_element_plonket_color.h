#pragma once

#include <memory>
#include <string>

#include "data/catalogue/create_element.h"
#include "data/catalogue/inline_element.h"
#include "data/catalogue/pattern_atlas.h"
#include "engine/core/color.h"

namespace Tessary {

class CreateElementColorGroup;

/// How a colour's smoothness becomes the alpha the paint shader reads.
enum class ColorSmoothnessMode { Smoothness = 0, Transparency = 1 };

/// A paint colour. Its name is the colour id that paintings store.
class CreateElementPlonketColor : public CreateElement {
 public:
  Engine::Color color = Engine::Color::White();
  /// The second colour of patterned paint.
  Engine::Color color2 = Engine::Color::White();
  /// The owning group; set when the catalogue is built.
  std::weak_ptr<CreateElementColorGroup> group;
  /// The pattern picture, or none. Content names it; the catalogue resolves the name in its atlas.
  std::shared_ptr<const PatternSprite> pattern;
  /// Gloss of `color`, 0..1.
  float smoothness = 0;
  float smoothness2 = 0;
  ColorSmoothnessMode smoothnessMode = ColorSmoothnessMode::Smoothness;

  CreateElementPlonketColor() : CreateElement(ElemType::plonketcolor) {}

  static void Describe(Engine::RecordFields<CreateElementPlonketColor>& fields);

  std::shared_ptr<CreateElementColorGroup> Group() const { return group.lock(); }
  /// `color` with the smoothness alpha of `smoothness` in place of its own alpha.
  Engine::Color GetColorWithSmoothness() const;
  Engine::Color GetColor2WithSmoothness() const;
  /// With T = `SmoothnessToAlphaThreshold` of the current settings: T + (1 − T) × s in Smoothness mode, T × s in
  /// Transparency mode. Red, green and blue pass unchanged.
  Engine::Color CalculateColorWithSmoothness(Engine::Color value, float smoothnessValue) const;
  /// `pattern`, or the catalogue's empty sprite.
  std::shared_ptr<const PatternSprite> GetPattern() const;

  // Content access to the pattern's name.
  std::string PatternName() const { return pattern ? pattern->Name : std::string(); }
  void SetPatternName(std::string patternName);
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::ColorSmoothnessMode> {
  static constexpr std::pair<Tessary::ColorSmoothnessMode, const char*> Table[] = {
      {Tessary::ColorSmoothnessMode::Smoothness, "Smoothness"},
      {Tessary::ColorSmoothnessMode::Transparency, "Transparency"}};
};

template <>
struct Engine::Serializer<std::shared_ptr<Tessary::CreateElementPlonketColor>>
    : Tessary::InlineElementSerializer<Tessary::CreateElementPlonketColor> {};
