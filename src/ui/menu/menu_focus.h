#pragma once

#include <string_view>
#include <vector>

namespace Tessary {

class CollectionRockButton;
class RockCollectionMenu;

/// The stored rock the player chose last, or the focus chosen in its place.
inline constexpr std::string_view LastSelectedRockKey = "LastSelectedRock";

/// Whether a button may take the launch focus: its rock is open, its collection is shown, and the rock has no
/// painting finished with every area painted.
struct CheckIsValidForMenuFocus {
  static bool Perform(const CollectionRockButton& button);
};

/// The candidates of the launch focus, in menu order; a new list the caller may consume.
struct GenerateButtonsForMenuFocus {
  /// Over the main interface's menu; empty without one.
  static std::vector<CollectionRockButton*> Perform();
  /// Every valid button. A player who never chose a rock gets none when the first valid button is the menu's very
  /// first, as the menu already opens on it.
  static std::vector<CollectionRockButton*> Perform(const RockCollectionMenu& menu);
};

/// Takes a button out of a non-empty list and stores its rock as the last selected one.
struct PopAndSaveAsLast {
  static CollectionRockButton* PopFirst(std::vector<CollectionRockButton*>& list);
  static CollectionRockButton* PopRandom(std::vector<CollectionRockButton*>& list);
};

/// Brings the player back to the rock they left, or to another open rock of its collection, or to a random open rock
/// elsewhere. Only a choice from `targets` is stored.
struct SelectFromLastCollection {
  static CollectionRockButton* Perform(std::vector<CollectionRockButton*>& targets);
  static CollectionRockButton* Perform(std::vector<CollectionRockButton*>& targets, const RockCollectionMenu& menu);
};

}  // namespace Tessary
