#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/links/installed_link.h"

namespace Services {

/// The selected number button of paint-by-numbers, as the analytics events name it.
struct SelectedNumber {
  /// The button's object name.
  std::string ButtonName;
  /// 0-based position of its number among the painter's numbered colours.
  int Index = 0;
  /// The name of its colour.
  std::string ColorName;
};

/// What the game's analytics events read of the game state. The game installs its own at start-up; the default
/// answers as a game with no painting open.
class GameStateLink : public InstalledLink<GameStateLink> {
 public:
  virtual ~GameStateLink() = default;
  /// "FreePaint" or "PaintByNumbers".
  virtual std::string GameModeName() const { return "PaintByNumbers"; }
  virtual bool IsPaintByNumbers() const { return GameModeName() == "PaintByNumbers"; }
  /// The rock id of the current painting; empty when none.
  virtual std::string CurrentRockId() const { return {}; }
  /// The rock id of the collection menu's current selection; empty when none.
  virtual std::string SelectedRockId() const { return {}; }
  /// Every area of the current rock is painted.
  virtual bool IsFullyPainted() const { return false; }
  /// The painted share of the current rock's areas, 0 to 1.
  virtual float PaintedShare() const { return 0; }
  /// A painting session is running.
  virtual bool IsPaintingSessionActive() const { return false; }
  virtual std::optional<SelectedNumber> SelectedNumberButton() const { return std::nullopt; }
  /// The name of the first collection holding the rock; empty when none does.
  virtual std::string CollectionOf(std::string_view /*rockId*/) const { return {}; }
};

}  // namespace Services
