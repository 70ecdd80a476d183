#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace Tessary {

class RockData;
class ThemedRockCollection;

/// The progress toward a collection's locked rock, shown between a finished painting and what comes next.
class LockedRockProgressPanel : public Engine::ComponentOf<LockedRockProgressPanel> {
 public:
  static void Describe(Engine::Fields<LockedRockProgressPanel>&) {}

  /// Shows the progress of `collection` toward `target`; `onContinue` runs when the player goes on. Until the panel
  /// has a view of its own, the game goes on at once.
  void Show(std::shared_ptr<RockData> target, std::shared_ptr<ThemedRockCollection> collection,
            std::function<void()> onContinue);
};

}  // namespace Tessary
