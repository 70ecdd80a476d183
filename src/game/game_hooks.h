#pragma once

namespace Tessary {

/// Connects the layers below the game to it: the saved paintings' reach to the rock on screen (its painting, its
/// disposal, its icon render and whether it is fully painted), the toast, the texts in the player's language, the
/// remote numbers and texts, and what the game's analytics events read of the game state. Once at start-up, before the
/// first scene.
struct InstallGameHooks {
  static void Perform();
};

}  // namespace Tessary
