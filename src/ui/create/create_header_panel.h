#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// The create area's header: the home, next and zoom buttons over the painting.
class CreateHeaderPanel : public Engine::ComponentOf<CreateHeaderPanel> {
 public:
  /// Whether the panel is shown.
  bool IsActive() const;
  /// Shows or hides the panel's object.
  void SetIsActive(bool active);
};

}  // namespace Tessary
