#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// The panel that makes a gift link of a painting.
class GiftCreatePanel : public Engine::ComponentOf<GiftCreatePanel> {
 public:
  /// Whether the panel is shown.
  bool IsActive() const;
  /// Shows or hides the panel's object.
  void SetIsActive(bool active);
};

}  // namespace Tessary
