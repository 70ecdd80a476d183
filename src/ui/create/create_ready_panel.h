#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// The panel shown when a painting is done and ready to be kept.
class CreateReadyPanel : public Engine::ComponentOf<CreateReadyPanel> {
 public:
  /// Whether the panel is shown.
  bool IsActive() const;
  /// Shows or hides the panel's object.
  void SetIsActive(bool active);
};

}  // namespace Tessary
