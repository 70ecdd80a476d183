/*
 * Runs the completion as one routine, split by the wait for the celebration: the save and the
 * subscriptions come before it, the finished look of the bar and panel after it.
 */
#include <optional>

#include "foundation/logging/null_guards.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "ui/create/create_done_experience_manager.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/create/indexed_coloring_progress_bar.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;

Engine::Routine PaintByNumbersManager::CompleteRock() {
  ThrowIfNull(PlonketCreate::Instance())->SaveRockAfterCreate();
  CompleteStarting.Invoke();
  if (CreateHeaderPanel* header = CreateHeader()) header->SetIsActive(false);
  if (TessaryManager* manager = TessaryManager::Instance()) {
    // Subscribed before the wait, so a play view opened during the celebration is not missed;
    // removing first keeps one listener.
    manager->StateChanged.RemoveListener(this, &PaintByNumbersManager::HandleShowingPlayArea);
    manager->StateChanged.AddListener(this, &PaintByNumbersManager::HandleShowingPlayArea);
  }
  std::optional<Engine::RoutineHandle> celebration;
  if (CreateDoneExperienceManager* experience = CreateDoneExperienceManager::Instance())
    celebration = experience->TriggerExperience("CreateDonePop");
  // Without a celebration the routine still waits one frame, so the second half does not run in
  // the same call as the last painted area.
  if (celebration)
    co_await *celebration;
  else
    co_await Engine::WaitForNextFrame{};

  if (IndexedColoringProgressBar* bar = ProgressBar()) bar->ForceProgress(1.0F);
  if (IndexedColoringCreatePanel* panel = CreatePanel()) panel->ShowCompletedState();
  CompleteFinished.Invoke();
}

}  // namespace Tessary
