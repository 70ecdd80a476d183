#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tessary {

/// The panel that offers a received gift painting.
class GiftReceivePanel : public Engine::ComponentOf<GiftReceivePanel> {
 public:
  /// Whether the panel is shown.
  bool IsActive() const;
  /// Shows or hides the panel's object.
  void SetIsActive(bool active);

  /// Told when a modal panel opens: hides this panel unless the one opening is this panel itself, a gate panel
  /// (its name contains "GatePanel") or the update prompt ("UpdatePanel").
  void Hide(const std::string& panelName);

 protected:
  /// Listens to modal panels from its first frame on.
  void Start() override;
};

}  // namespace Tessary
