#include "ui/play/locked_rock_progress_panel.h"

namespace Tessary {

void LockedRockProgressPanel::Show(std::shared_ptr<RockData>, std::shared_ptr<ThemedRockCollection>,
                                   std::function<void()> onContinue) {
  if (onContinue) onContinue();
}

}  // namespace Tessary
