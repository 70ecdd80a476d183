#pragma once

namespace Tessary {

class MeshPainter;
class PlonketData;
class RockData;

/// Brings a saved paint-by-numbers painting in line with its rock's numbering after the numbering changed in an
/// update: an area painted under another number's colour id takes the id of the number that now lists it, and an
/// area whose number is gone loses its entry; the painting is then saved without icon.
///
/// Runs once per rock and application version, and only on the player's own paint-by-numbers painting of that rock
/// (not a gift, not a free painting, not a painting of another rock); any other painting is left alone and leaves the
/// once-per-version mark unused. Call after the rock's painter exists and before it binds the painting.
struct ValidateIndexedColoring {
  static void Perform(const RockData& rock, MeshPainter& painter, PlonketData& painting);
  /// The painting is the player's own paint-by-numbers painting of the rock.
  static bool Applies(const RockData& rock, const PlonketData& painting);
};

}  // namespace Tessary
