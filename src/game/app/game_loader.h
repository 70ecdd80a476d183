#pragma once

#include <string>

#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "foundation/scene/singleton_component.h"

namespace Tessary {

/// The loading screen's one component: loads the main scene in the background, keeps the screen up for at least
/// `MinimumLoadingTime` and until the application is ready, plays the screen's closing tweens and removes itself.
/// The screen speaks the language the player chose last time; the start-up wait settles it for the game.
class GameLoader : public Kelvorin::SDK::SingletonComponent<GameLoader> {
 public:
  static void Describe(Engine::Fields<GameLoader>& fields);

  /// Least seconds the loading screen stays up.
  float MinimumLoadingTime = 3;
  /// Scene loaded in the background.
  std::string NextSceneName = "Main";

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine LoadGame();
};

}  // namespace Tessary
