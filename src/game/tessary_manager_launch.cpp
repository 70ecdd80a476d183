#include "game/tessary_manager.h"

namespace Tessary {

Engine::Routine TessaryManager::LaunchFlow() { co_return; }
void TessaryManager::HandleAppReady() { StartRoutine(LaunchFlow()); }
void TessaryManager::SetDefaultGameMode() { IsGameModeDetermined = true; }
void TessaryManager::SetAndInitGameMode(Tessary::GameMode mode) { gameMode_ = mode; }
void TessaryManager::DetermineSoundMode() { IsSoundModeDetermined = true; }
void TessaryManager::TryShowingDebugMenu() {}
void TessaryManager::SetTempFreePaint() {
  IsTempFreePaint = true;
  SetAndInitGameMode(Tessary::GameMode::FreePaint);
}
void TessaryManager::RevertTempFreePaint() { IsTempFreePaint = false; }
void TessaryManager::ShowMainMenu(bool) { SetState(GameState::Tabs); }
void TessaryManager::ShowTabsFromPlay() { ShowTabsAdHandler(); }
void TessaryManager::ShowTabsAdHandler() { ShowMainMenu(true); }

}  // namespace Tessary
