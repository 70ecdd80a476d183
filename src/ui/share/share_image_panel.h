#pragma once

#include "engine/scene/component.h"

namespace Tessary {

/// The panel that shares, saves or sets a finished painting as the wallpaper.
class ShareImagePanel : public Engine::ComponentOf<ShareImagePanel> {
 public:
  /// Whether the panel is shown.
  bool IsActive() const;
  /// Shows or hides the panel's object.
  void SetIsActive(bool active);
};

}  // namespace Tessary
