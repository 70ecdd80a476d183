/*
 * Reads the settings record from its asset and picks placeholder colours out of it by game mode
 * and rock colour type. The getters return references to the shared pointers inside the record's
 * slots, so a reference is valid only while that settings object lives, and it shows a later
 * change of the slot. Paint by numbers is served from the indexed slots and free paint from its
 * own. The locked rock's place is kept apart from the record, in the stored preferences.
 */
#include "data/settings/game_settings.h"

#include "data/data_hooks.h"
#include "engine/assets/assets.h"
#include "foundation/core/text.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Tessary {

void PaintingColor::Describe(Engine::RecordFields<PaintingColor>& fields) {
  fields.Field("Source", &PaintingColor::Source);
}

// Each call makes a new element, so slots built with equal arguments, such as the two "EMPTY"
// ones, do not share an object and can be changed separately.
PaintingColor PaintingColor::BuiltIn(std::string name, Engine::Color color, float smoothness) {
  auto element = std::make_shared<CreateElementPlonketColor>();
  element->name = std::move(name);
  element->color = color;
  // Placeholders have no pattern: the second colour is never shown and keeps a clear default.
  element->color2 = Engine::Color::Clear();
  element->smoothness = smoothness;
  element->smoothnessMode = ColorSmoothnessMode::Transparency;
  return {std::move(element)};
}

void GameSettings::Describe(Engine::RecordFields<GameSettings>& fields) {
  fields.Field("MainMenu", &GameSettings::MainMenu)
      .Field("CreateAreaUI", &GameSettings::CreateAreaUI)
      .Field("PaintedByNumbersUI", &GameSettings::PaintedByNumbersUI)
      .Field("SuggestionsUI", &GameSettings::SuggestionsUI)
      .Field("GameAudioTriggers", &GameSettings::GameAudioTriggers)
      .Field("MeshTouch", &GameSettings::MeshTouch)
      .Field("MeshPainting", &GameSettings::MeshPainting)
      .Field("MeshInteractions", &GameSettings::MeshInteractions)
      .Field("ImageRendering", &GameSettings::ImageRendering)
      .Field("IndexedModeEmptyColor", &GameSettings::IndexedModeEmptyColor)
      .Field("IndexedUnpaintedColor", &GameSettings::IndexedUnpaintedColor)
      .Field("IndexedUnpaintedSpecialColor", &GameSettings::IndexedUnpaintedSpecialColor)
      .Field("IndexedUnpaintedDarkColor", &GameSettings::IndexedUnpaintedDarkColor)
      .Field("IndexedUnpaintedSelectedColor", &GameSettings::IndexedUnpaintedSelectedColor)
      .Field("IndexedUnpaintedSpecialSelectedColor", &GameSettings::IndexedUnpaintedSpecialSelectedColor)
      .Field("IndexedUnpaintedDarkSelectedColor", &GameSettings::IndexedUnpaintedDarkSelectedColor)
      .Field("FreeModeEmptyColor", &GameSettings::FreeModeEmptyColor)
      .Field("FreeModeUnpaintedColor", &GameSettings::FreeModeUnpaintedColor)
      .Field("FreeModeUnpaintedSpecialColor", &GameSettings::FreeModeUnpaintedSpecialColor)
      .Field("FreeModeUnpaintedDarkColor", &GameSettings::FreeModeUnpaintedDarkColor);
}

std::shared_ptr<GameSettings> GameSettings::LoadShipped() {
  return Engine::Assets::ReadRecordFile<GameSettings>(std::string(AssetPath));
}

// A mode other than `PaintByNumbers` gets the free-paint colour, so this getter has no throwing
// path, unlike those that switch on the colour type.
const std::shared_ptr<CreateElementPlonketColor>& GameSettings::GetEmptyColor(GameMode mode) const {
  return mode == GameMode::PaintByNumbers ? IndexedModeEmptyColor.Source : FreeModeEmptyColor.Source;
}

const std::shared_ptr<CreateElementPlonketColor>& GameSettings::GetIndexedUnpaintedColor(RockColorType type) const {
  switch (type) {
    case RockColorType::Light: return IndexedUnpaintedColor.Source;
    case RockColorType::Special: return IndexedUnpaintedSpecialColor.Source;
    case RockColorType::Dark: return IndexedUnpaintedDarkColor.Source;
  }
  // Reached only by a value outside the enum's three, for example an integer 3 cast to the type,
  // or by a new type that has no case above.
  throw Engine::GeneralError(Kelvorin::Format("Exception in color type {0}", static_cast<int>(type)));
}

// Makes the same choice as `GetIndexedUnpaintedColor`, but from the selected slots; a new colour
// type needs a case in both.
const std::shared_ptr<CreateElementPlonketColor>& GameSettings::GetIndexedUnpaintedSelectedColor(
    RockColorType type) const {
  switch (type) {
    case RockColorType::Light: return IndexedUnpaintedSelectedColor.Source;
    case RockColorType::Special: return IndexedUnpaintedSpecialSelectedColor.Source;
    case RockColorType::Dark: return IndexedUnpaintedDarkSelectedColor.Source;
  }
  throw Engine::GeneralError(
      Kelvorin::Format("Exception in GetIndexedUnpaintedSelectedColor, color type {0}", static_cast<int>(type)));
}

const std::shared_ptr<CreateElementPlonketColor>& GameSettings::GetUnpaintedColor(GameMode mode,
                                                                                  RockColorType type) const {
  // The indexed getter does its own check of the type, so a bad type in this mode throws that
  // getter's message and not the one below.
  if (mode == GameMode::PaintByNumbers) return GetIndexedUnpaintedColor(type);
  switch (type) {
    case RockColorType::Light: return FreeModeUnpaintedColor.Source;
    case RockColorType::Special: return FreeModeUnpaintedSpecialColor.Source;
    case RockColorType::Dark: return FreeModeUnpaintedDarkColor.Source;
  }
  throw Engine::GeneralError(
      Kelvorin::Format("Exception in GetUnpaintedColor, color type {0}", static_cast<int>(type)));
}

int GameSettings::GetLockedRockLocation() {
  using Kelvorin::SDK::KelvorinPrefs;
  constexpr std::string_view key = "LockedRockLocation";
  // The remote value is asked for only while the key is absent. The first call fixes the place,
  // and later remote changes have no effect as long as the stored key remains. The stored number
  // is one less than the remote one: without a remote value, 5 - 1 = 4 is stored and returned.
  if (!KelvorinPrefs::Contains(key)) KelvorinPrefs::Set<int>(key, DataHooks::RemoteIntOr(key, 5) - 1);
  return KelvorinPrefs::Get<int>(key);
}

}  // namespace Tessary
