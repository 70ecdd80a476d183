#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/play/play_area.h"

namespace Tessary {

/// Shows the play menu on its first frame, for the content tool's play scene: the collection's background behind
/// the rock, the menu in one layout, and optionally the repaint confirmation over it.
class PlayAreaPreview : public Engine::ComponentOf<PlayAreaPreview> {
 public:
  static void Describe(Engine::Fields<PlayAreaPreview>& fields);

  /// Resource path of the collection whose background shows.
  std::string Collection;
  PlayMenuMode Mode = PlayMenuMode::SharePanel;
  bool ShowRepaintPopup = false;

 protected:
  void Start() override;
};

}  // namespace Tessary
