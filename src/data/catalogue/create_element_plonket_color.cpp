/*
 * Maps paint colours to content fields and works out the colour and pattern to show for them.
 * Content gives a pattern by name only, and `PlonketCreateData::ResolvePattern` later swaps that
 * placeholder for an atlas picture. The smoothness alpha is worked out on each call, so it follows
 * the current game settings.
 */
#include "data/catalogue/create_element_plonket_color.h"

#include "data/catalogue/plonket_create_data.h"
#include "data/settings/game_settings.h"

namespace Tessary {

void CreateElementPlonketColor::Describe(Engine::RecordFields<CreateElementPlonketColor>& fields) {
  DescribeBase(fields);
  fields.Field("color", &CreateElementPlonketColor::color)
      .Field("color2", &CreateElementPlonketColor::color2)
      .Property<std::string>("pattern", &CreateElementPlonketColor::PatternName,
                             &CreateElementPlonketColor::SetPatternName)
      .Field("smoothness", &CreateElementPlonketColor::smoothness)
      .Field("smoothness2", &CreateElementPlonketColor::smoothness2)
      .Field("smoothnessMode", &CreateElementPlonketColor::smoothnessMode);
}

void CreateElementPlonketColor::SetPatternName(std::string patternName) {
  // An empty name has to become null, or `ResolvePattern` would look it up in the atlas.
  if (patternName.empty()) {
    pattern = nullptr;
    return;
  }
  // The null `Atlas` marks the sprite as still to be resolved.
  pattern = std::make_shared<const PatternSprite>(PatternSprite{.Name = std::move(patternName)});
}

Engine::Color CreateElementPlonketColor::GetColorWithSmoothness() const {
  return CalculateColorWithSmoothness(color, smoothness);
}

Engine::Color CreateElementPlonketColor::GetColor2WithSmoothness() const {
  return CalculateColorWithSmoothness(color2, smoothness2);
}

Engine::Color CreateElementPlonketColor::CalculateColorWithSmoothness(Engine::Color value,
                                                                      float smoothnessValue) const {
  const GameSettings* settings = GameSettings::Current();
  const float threshold =
      settings ? settings->MeshPainting.SmoothnessToAlphaThreshold : MeshPaintingData{}.SmoothnessToAlphaThreshold;
  // The two modes meet at the threshold: if that is 0.5, a smoothness of 0.5 gives 0.75 in
  // Smoothness mode and 0.25 in Transparency mode.
  const float alpha = smoothnessMode == ColorSmoothnessMode::Smoothness
                          ? threshold + (1.0F - threshold) * smoothnessValue
                          : threshold * smoothnessValue;
  return value.WithAlpha(alpha);
}

std::shared_ptr<const PatternSprite> CreateElementPlonketColor::GetPattern() const {
  // A placeholder that is not yet resolved is returned as it is.
  if (pattern) return pattern;
  const PlonketCreateData* catalogue = PlonketCreateData::Instance();
  return catalogue ? catalogue->EmptySprite() : nullptr;
}

}  // namespace Tessary
