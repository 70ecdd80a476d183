/*
 * Sorts a screen's aspect ratio into a band and picks an offset or a scale from the value tuned
 * for that band. The three records share `BandOf`, so moving a boundary there shifts all of them
 * together.
 */
#include "data/settings/screen_shape_data.h"

#include <algorithm>

namespace Tessary {

// The order of the tests matters: a phone's ratio is also below 0.6, so 0.55 must be tested first.
// Whatever passes all three tests is the middle band: 640 by 960 gives about 0.667, hence
// `Iphone4`.
ScreenBand BandOf(float aspectRatio) {
  if (aspectRatio < 0.55F) return ScreenBand::Phone;
  if (aspectRatio < 0.6F) return ScreenBand::Wide;
  if (aspectRatio > 0.7F) return ScreenBand::Tablet;
  return ScreenBand::Iphone4;
}

void WorldOffsetData::Describe(Engine::RecordFields<WorldOffsetData>& fields) {
  fields.Field("PhoneMul", &WorldOffsetData::PhoneMul)
      .Field("PhoneMod", &WorldOffsetData::PhoneMod)
      .Field("WideScreenMul", &WorldOffsetData::WideScreenMul)
      .Field("WideScreenMod", &WorldOffsetData::WideScreenMod)
      .Field("Tablet", &WorldOffsetData::Tablet)
      .Field("Iphone4", &WorldOffsetData::Iphone4);
}

float WorldOffsetData::CalculateOffset(float aspectRatio) const {
  // The clamp keeps screens narrower than 1:2 from turning the slope negative: at 0.46 the phone
  // offset is `PhoneMod` alone. At 0.5625, a wide screen, the excess is 0.0625, so a multiplier of
  // 2 and a modifier of 1 give 1.125.
  const float beyondHalf = std::max(aspectRatio - 0.5F, 0.0F);
  switch (BandOf(aspectRatio)) {
    case ScreenBand::Phone: return beyondHalf * PhoneMul + PhoneMod;
    case ScreenBand::Wide: return beyondHalf * WideScreenMul + WideScreenMod;
    case ScreenBand::Tablet: return Tablet;
    case ScreenBand::Iphone4: return Iphone4;
  }
  // The cases cover the four bands; this return only gives the function a result for a value
  // outside the enum.
  return Iphone4;
}

void WorldOffsetAdScaleData::Describe(Engine::RecordFields<WorldOffsetAdScaleData>& fields) {
  fields.Field("Phone", &WorldOffsetAdScaleData::Phone)
      .Field("Wide", &WorldOffsetAdScaleData::Wide)
      .Field("TabletFreePaint", &WorldOffsetAdScaleData::TabletFreePaint)
      .Field("TabletIndexedColoring", &WorldOffsetAdScaleData::TabletIndexedColoring)
      .Field("Iphone4", &WorldOffsetAdScaleData::Iphone4);
}

float WorldOffsetAdScaleData::CalculateMultiplier(float aspectRatio, int bannerHeight, GameMode mode) const {
  // Tested before the band, so a visible banner overrides the tuned values; a height of 0 or less
  // counts as no banner.
  if (bannerHeight > 0) return 1;
  switch (BandOf(aspectRatio)) {
    case ScreenBand::Phone: return Phone;
    case ScreenBand::Wide: return Wide;
    // Only this band looks at the game mode.
    case ScreenBand::Tablet: return mode == GameMode::PaintByNumbers ? TabletIndexedColoring : TabletFreePaint;
    case ScreenBand::Iphone4: return Iphone4;
  }
  return Iphone4;
}

void WorldOffsetPlayAreaModData::Describe(Engine::RecordFields<WorldOffsetPlayAreaModData>& fields) {
  fields.Field("Phone", &WorldOffsetPlayAreaModData::Phone)
      .Field("Wide", &WorldOffsetPlayAreaModData::Wide)
      .Field("Tablet", &WorldOffsetPlayAreaModData::Tablet)
      .Field("Iphone4", &WorldOffsetPlayAreaModData::Iphone4);
}

// Returns the band's value as it is, with no slope by ratio as in `WorldOffsetData`.
float WorldOffsetPlayAreaModData::CalculateOffset(float aspectRatio) const {
  switch (BandOf(aspectRatio)) {
    case ScreenBand::Phone: return Phone;
    case ScreenBand::Wide: return Wide;
    case ScreenBand::Tablet: return Tablet;
    case ScreenBand::Iphone4: return Iphone4;
  }
  return Iphone4;
}

}  // namespace Tessary
