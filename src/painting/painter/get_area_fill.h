#pragma once

namespace Tessary {

class PlonketData;

/// The painted share that analytics reports: of the painting's entries, the fraction painted by the player.
struct GetAreaFill {
  /// Of the painting on screen; 0 without one or without entries.
  static float Perform();
  /// 0 for a painting without entries.
  static float Of(const PlonketData& painting);
};

}  // namespace Tessary
