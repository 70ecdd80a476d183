#pragma once

#include <memory>
#include <string>

#include "data/catalogue/create_element_plonket_color.h"

namespace Tessary {

/// The game's two painting modes.
enum class GameMode { FreePaint = 0, PaintByNumbers = 1 };

/// Picks the unpainted colour variant of a rock.
enum class RockColorType { Light = 0, Special = 1, Dark = 2 };

/// A settings slot holding one paint colour.
struct PaintingColor {
  std::shared_ptr<CreateElementPlonketColor> Source;

  static void Describe(Engine::RecordFields<PaintingColor>& fields);
  /// A slot with a new built-in colour: grey or black, smoothness mode Transparency, and the second colour, its
  /// smoothness, pattern and group as a new element has them (clear, 0, none, none).
  static PaintingColor BuiltIn(std::string name, Engine::Color color, float smoothness);
};

}  // namespace Tessary

template <>
struct Engine::EnumNames<Tessary::GameMode> {
  static constexpr std::pair<Tessary::GameMode, const char*> Table[] = {
      {Tessary::GameMode::FreePaint, "FreePaint"}, {Tessary::GameMode::PaintByNumbers, "PaintByNumbers"}};
};

template <>
struct Engine::EnumNames<Tessary::RockColorType> {
  static constexpr std::pair<Tessary::RockColorType, const char*> Table[] = {
      {Tessary::RockColorType::Light, "Light"},
      {Tessary::RockColorType::Special, "Special"},
      {Tessary::RockColorType::Dark, "Dark"}};
};
