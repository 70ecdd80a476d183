#pragma once

#include "data/settings/painting_color.h"
#include "engine/scene/type_info.h"

namespace Tessary {

/// The bands of a screen's aspect ratio (width over height) that the screen-shape records tell apart: phone below
/// 0.55, wide from 0.55 below 0.6, tablet above 0.7; 0.6 to 0.7 inclusive is the narrow old phone.
enum class ScreenBand { Phone, Wide, Tablet, Iphone4 };
ScreenBand BandOf(float aspectRatio);

/// A world offset by screen shape.
struct WorldOffsetData {
  float PhoneMul = 0, PhoneMod = 0, WideScreenMul = 0, WideScreenMod = 0, Tablet = 0, Iphone4 = 0;

  static void Describe(Engine::RecordFields<WorldOffsetData>& fields);
  /// Phone: max(a − 0.5, 0) × `PhoneMul` + `PhoneMod`; wide likewise with its pair; else `Tablet` or `Iphone4`.
  float CalculateOffset(float aspectRatio) const;
};

/// A scale multiplier by screen shape, for the room a banner leaves.
struct WorldOffsetAdScaleData {
  float Phone = 0, Wide = 0, TabletFreePaint = 0, TabletIndexedColoring = 0, Iphone4 = 0;

  static void Describe(Engine::RecordFields<WorldOffsetAdScaleData>& fields);
  /// 1 while a banner of any height above 0 shows; else the band's value, a tablet's by game mode.
  float CalculateMultiplier(float aspectRatio, int bannerHeight, GameMode mode) const;
};

/// A play-area offset by screen shape.
struct WorldOffsetPlayAreaModData {
  float Phone = 0, Wide = 0, Tablet = 0, Iphone4 = 0;

  static void Describe(Engine::RecordFields<WorldOffsetPlayAreaModData>& fields);
  float CalculateOffset(float aspectRatio) const;
};

}  // namespace Tessary
