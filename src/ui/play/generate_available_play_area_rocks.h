#pragma once

#include <vector>

#include "ui/play/play_area_rock_button.h"

namespace Tessary {

/// The candidates one play menu suggests from, each list in collection-menu order. Built once per showing and
/// owned by its caller.
struct SuggestionRockCollection {
  using Entries = std::vector<PlayAreaRockButtonInitData>;

  SuggestionRockCollection() = default;
  SuggestionRockCollection(Entries unlockedInFrame, Entries fromSameCollection, Entries fromOtherCollections)
      : UnlockedInFrame(std::move(unlockedInFrame)),
        FromSameCollection(std::move(fromSameCollection)),
        FromOtherCollections(std::move(fromOtherCollections)) {}

  /// Rocks whose lock is gone while their collection-menu button still shows it; made to play their unlocking.
  Entries UnlockedInFrame;
  /// Unlocked rocks of the current selection's collection that are not done.
  Entries FromSameCollection;
  /// Unlocked rocks of every other collection that are not done.
  Entries FromOtherCollections;
};

/// Gathers the play menu's suggestion candidates from the collection menu's rock buttons.
struct GenerateAvailablePlayAreaRocks {
  /// A rock whose saved painting is done is no candidate (the free-paint painting decides when there are both). A
  /// button that shows no lock is a candidate of its own or another collection; one that shows the lock of a rock
  /// that is no longer locked is a candidate to unlock; one that shows the lock of a locked rock is none. Empty
  /// lists without a menu.
  static SuggestionRockCollection Perform();
};

}  // namespace Tessary
