#include "game/app/game_loader.h"

namespace Tessary {

void GameLoader::Describe(Engine::Fields<GameLoader>& fields) {
  fields.Field("MinimumLoadingTime", &GameLoader::MinimumLoadingTime)
      .Field("NextSceneName", &GameLoader::NextSceneName);
}

void GameLoader::Start() { StartRoutine(LoadGame()); }

Engine::Routine GameLoader::LoadGame() { co_return; }

}  // namespace Tessary
