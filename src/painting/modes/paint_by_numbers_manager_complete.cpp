#include "game/tessary_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/create/indexed_coloring_progress_bar.h"

namespace Tessary {

Engine::Routine PaintByNumbersManager::CompleteRock() {
  CompleteStarting.Invoke();
  if (CreateHeaderPanel* header = CreateHeader()) header->SetIsActive(false);
  if (TessaryManager* manager = TessaryManager::Instance()) {
    manager->StateChanged.RemoveListener(this, &PaintByNumbersManager::HandleShowingPlayArea);
    manager->StateChanged.AddListener(this, &PaintByNumbersManager::HandleShowingPlayArea);
  }
  co_await Engine::WaitForNextFrame{};

  if (IndexedColoringProgressBar* bar = ProgressBar()) bar->ForceProgress(1.0F);
  if (IndexedColoringCreatePanel* panel = CreatePanel()) panel->ShowCompletedState();
  CompleteFinished.Invoke();
}

}  // namespace Tessary
