#pragma once

#include <memory>
#include <string>

#include "data/settings/mesh_settings_data.h"
#include "data/settings/painting_color.h"
#include "data/settings/ui_settings_data.h"

namespace Tessary {

/// The game's tuning record: one data asset of timings, sizes and switches, and the built-in placeholder colours of
/// empty and unpainted areas. Published once as `Current` by the game state controller; every reader goes through
/// it at the moment of use.
class GameSettings {
 public:
  /// The shipped asset.
  static constexpr std::string_view AssetPath = "data/game_settings.json";

  MainMenuUIData MainMenu;
  CreateAreaUIData CreateAreaUI;
  PaintByNumbersUIData PaintedByNumbersUI;
  SuggestionsUIData SuggestionsUI;
  AudioClipsData GameAudioTriggers;
  MeshTouchData MeshTouch;
  MeshPaintingData MeshPainting;
  MeshInteractionsData MeshInteractions;
  ImageRenderingData ImageRendering;
  PaintingColor IndexedModeEmptyColor = PaintingColor::BuiltIn("EMPTY", {0.5F, 0.5F, 0.5F, 1}, 0);
  PaintingColor IndexedUnpaintedColor = PaintingColor::BuiltIn("UNPAINTED", Engine::Color::Black(), 0.15F);
  PaintingColor IndexedUnpaintedSpecialColor =
      PaintingColor::BuiltIn("UNPAINTED_SPECIAL", Engine::Color::Black(), 0.15F);
  PaintingColor IndexedUnpaintedDarkColor = PaintingColor::BuiltIn("UNPAINTED_DARK", Engine::Color::Black(), 0.15F);
  PaintingColor IndexedUnpaintedSelectedColor =
      PaintingColor::BuiltIn("UNPAINTED_SELECTED", Engine::Color::Black(), 0.15F);
  PaintingColor IndexedUnpaintedSpecialSelectedColor =
      PaintingColor::BuiltIn("UNPAINTED_SPECIAL_SELECTED", Engine::Color::Black(), 0.15F);
  PaintingColor IndexedUnpaintedDarkSelectedColor =
      PaintingColor::BuiltIn("UNPAINTED_DARK_SELECTED", Engine::Color::Black(), 0.15F);
  PaintingColor FreeModeEmptyColor = PaintingColor::BuiltIn("EMPTY", {0.5F, 0.5F, 0.5F, 1}, 0);
  PaintingColor FreeModeUnpaintedColor = PaintingColor::BuiltIn("UNPAINTED", Engine::Color::Black(), 0.15F);
  PaintingColor FreeModeUnpaintedSpecialColor =
      PaintingColor::BuiltIn("UNPAINTED_SPECIAL", Engine::Color::Black(), 0.15F);
  PaintingColor FreeModeUnpaintedDarkColor = PaintingColor::BuiltIn("UNPAINTED_DARK", Engine::Color::Black(), 0.15F);

  static void Describe(Engine::RecordFields<GameSettings>& fields);

  /// The published settings; null until the game state controller sets them.
  static GameSettings* Current() { return current_.get(); }
  static void SetCurrent(std::shared_ptr<GameSettings> settings) { current_ = std::move(settings); }
  /// A private copy of the shipped asset, read through the content folder.
  static std::shared_ptr<GameSettings> LoadShipped();

  /// The empty colour of the mode.
  const std::shared_ptr<CreateElementPlonketColor>& GetEmptyColor(GameMode mode) const;
  /// Throws "Exception in color type {0}" for a type outside Light, Special and Dark.
  const std::shared_ptr<CreateElementPlonketColor>& GetIndexedUnpaintedColor(RockColorType type) const;
  const std::shared_ptr<CreateElementPlonketColor>& GetIndexedUnpaintedSelectedColor(RockColorType type) const;
  const std::shared_ptr<CreateElementPlonketColor>& GetUnpaintedColor(GameMode mode, RockColorType type) const;
  /// The locked rock's place in every collection: the stored "LockedRockLocation", created on its first read as
  /// the remote "LockedRockLocation" (default 5) minus 1.
  static int GetLockedRockLocation();

 private:
  static inline std::shared_ptr<GameSettings> current_;
};

}  // namespace Tessary
