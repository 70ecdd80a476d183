#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// The prompt that asks the player to rate the game.
class RatePopup : public Engine::ComponentOf<RatePopup> {
 public:
  /// Whether the panel is shown.
  bool IsActive() const;
  /// Shows or hides the panel's object.
  void SetIsActive(bool active);
};

}  // namespace Tessary
