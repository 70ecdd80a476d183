/*
 * Runs the loading screen from the choice of language to its own removal. Awake applies the stored
 * language, then Start launches one routine that loads the next scene, waits for the application
 * and the minimum time, plays the closing tweens and destroys the screen's object.
 */
#include "game/app/game_loader.h"

#include <fmt/format.h>

#include "engine/localization/localization.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "foundation/animation/ui_tween_animation.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/app/app_manager.h"
#include "platform/log.h"

namespace Tessary {

void GameLoader::Describe(Engine::Fields<GameLoader>& fields) {
  fields.Field("MinimumLoadingTime", &GameLoader::MinimumLoadingTime)
      .Field("NextSceneName", &GameLoader::NextSceneName);
}

void GameLoader::Awake() {
  SingletonComponent::Awake();
  const std::string chosen = Kelvorin::SDK::KelvorinPrefs::Get<std::string>("UserLanguage", std::string());
  // With no stored choice the text system is left as it is.
  if (chosen.empty()) return;
  Engine::Localization& texts = AppManager::Localization();
  texts.SetLanguage(chosen);
  Engine::Text::SetLocalization(&texts);
}

void GameLoader::Start() { StartRoutine(LoadGame()); }

Engine::Routine GameLoader::LoadGame() {
  Platform::Log::Info("InitializingGame");
  const double startLoad = Engine::Time::RealTime();
  // Must come before the load: otherwise the new scene could take this object away, and the
  // routine with it.
  Engine::SceneManager::KeepAcrossLoads(GetObject());
  Engine::SceneLoader::LoadAsync(NextSceneName);

  co_await Engine::WaitUntil{[] { return AppManager::IsReady(); }};
  const double elapsed = Engine::Time::RealTime() - startLoad;
  Platform::Log::Info(fmt::format("GameLoadingTime: {}s", static_cast<float>(elapsed)));
  // Ready after 1.2 s with a minimum of 3, it waits 1.8 s more; ready after 5 s, it skips this
  // wait.
  if (elapsed < MinimumLoadingTime)
    co_await Engine::WaitForSecondsRealtime{static_cast<float>(MinimumLoadingTime - elapsed)};
  co_await Engine::WaitForSecondsRealtime{0.01F};

  const auto tweens = GetObject().GetComponentsInChildren<Kelvorin::UITweenAnimation>(true);
  for (auto* tween : tweens) tween->StartAnimation();
  // The tweens are looked up again on each check, so one destroyed meanwhile is not touched
  // through an old pointer. With no tweens the wait ends straight away.
  co_await Engine::WaitWhile{[this] {
    for (auto* tween : GetObject().GetComponentsInChildren<Kelvorin::UITweenAnimation>(true))
      if (tween->IsRunning()) return true;
    return false;
  }};
  Engine::Object::Destroy(GetObject());
}

}  // namespace Tessary
