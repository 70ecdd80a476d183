#pragma once

#include <vector>

#include "ui/play/play_area_rock_button.h"

namespace Tessary {

/// The candidates the play menu suggests from, each list in collection-menu order.
struct GenerateAvailablePlayAreaRocks {
  /// The rock this painting unlocked, still showing its lock in the collection menu.
  std::vector<PlayAreaRockButtonInitData> UnlockedInFrame;
  /// Unlocked, unpainted rocks of the current collection, the current rock left out.
  std::vector<PlayAreaRockButtonInitData> FromSameCollection;
  /// Unlocked, unpainted rocks of the other collections shown in the menu.
  std::vector<PlayAreaRockButtonInitData> FromOtherCollections;

  /// Reads the collection menu's buttons and the current selection; empty lists without a menu.
  static GenerateAvailablePlayAreaRocks Perform();
};

}  // namespace Tessary
