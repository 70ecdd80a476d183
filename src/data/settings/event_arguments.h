/*
 * Small value types that carry a game mode, a sound mode or one finger hint move, with tables that
 * pair enum values with their text. Enum and table are separate lists, so a new sound mode or
 * point type needs a row of its own to have a name.
 */
#pragma once

#include "data/settings/painting_color.h"
#include "engine/scene/enum_names.h"

namespace Tessary {

enum class SoundMode { None = 0, MusicOnly = 1, MusicAndAmbient = 2 };

/// Carried when the game mode of the session is known.
struct GameModeDetermination {
  // The member hides the enum of the same name, hence the qualified type; lookup before `::`
  // ignores data members, so the initializer still finds the enum.
  Tessary::GameMode GameMode = GameMode::FreePaint;
  // Doubles as the default constructor; explicit stops a bare mode from converting silently.
  explicit GameModeDetermination(Tessary::GameMode mode = GameMode::FreePaint) : GameMode(mode) {}
};

struct SoundModeDetermination {
  Tessary::SoundMode SoundMode = SoundMode::None;
  explicit SoundModeDetermination(Tessary::SoundMode mode = SoundMode::None) : SoundMode(mode) {}
};

/// The finger panel's point types.
enum class FingerPointType {
  PointUp = 0,
  PointDown = 1,
  PointUpFromLeft = 2,
  Click = 3,
  ClickShort = 4,
  PinchZoom = 5
};

/// One move of the onboarding finger hint.
struct FingerPanelAnimation {
  float Delay = 0;
  FingerPointType Type = FingerPointType::PointUp;

  static void Describe(Engine::RecordFields<FingerPanelAnimation>& fields);
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::SoundMode> {
  static constexpr std::pair<Tessary::SoundMode, const char*> Table[] = {
      {Tessary::SoundMode::None, "None"},
      {Tessary::SoundMode::MusicOnly, "MusicOnly"},
      {Tessary::SoundMode::MusicAndAmbient, "MusicAndAmbient"}};
};

template <>
struct Engine::EnumNames<Tessary::FingerPointType> {
  using E = Tessary::FingerPointType;
  static constexpr std::pair<E, const char*> Table[] = {
      {E::PointUp, "PointUp"}, {E::PointDown, "PointDown"},   {E::PointUpFromLeft, "PointUpFromLeft"},
      {E::Click, "Click"},     {E::ClickShort, "ClickShort"}, {E::PinchZoom, "PinchZoom"}};
};
