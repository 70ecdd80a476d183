/*
 * Runs a loading overlay as a small state machine driven by one timer. `Awake` makes the overlay
 * opaque and starts an additive load, whose completion callback moves on to the wait or straight
 * to the fade. `Update` then polls the application and plays the fade, and `Finish` destroys the
 * object.
 */
#include "game/legacy/loader.h"

#include "engine/scene/object.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/math/ease_func.h"
#include "game/app/app_manager.h"
#include "platform/log.h"

namespace Tessary {

using Kelvorin::Extended::Common::Utilities::Eased;
using Kelvorin::Extended::Common::Utilities::EaseFunc;

namespace {

// Share of the fade in which the text panel and the logo fold away.
constexpr float FoldShare = 0.3F;

}  // namespace

void Loader::Describe(Engine::Fields<Loader>& fields) {
  fields.Field("sceneToLoad", &Loader::sceneToLoad)
      .Field("waitForAppManager", &Loader::waitForAppManager)
      .Field("fadeDuration", &Loader::fadeDuration)
      .Field("state", &Loader::state)
      .Field("timer", &Loader::timer)
      .Field("CanvasGroup", &Loader::CanvasGroup)
      .Field("TextPanel", &Loader::TextPanel)
      .Field("Logo", &Loader::Logo)
      .Operation("LoadScene", &Loader::LoadScene)
      .Operation("Finish", &Loader::Finish);
}

void Loader::Awake() {
  CanvasGroup = GetObject().GetComponentInChildren<Engine::CanvasGroup>();
  if (Engine::CanvasGroup* overlay = CanvasGroup.Get()) overlay->SetAlpha(1);
  TextPanel = GameUtils::DeepChild(GetTransform(), "TextPanel");
  Logo = GameUtils::DeepChild(GetTransform(), "Logo");
  for (Engine::Transform* part : {TextPanel.Get(), Logo.Get()})
    if (part) part->SetLocalScale({1, 1, 1});
  LoadScene();
}

void Loader::LoadScene() {
  SetState(State::LOADING);
  if (sceneToLoad.empty()) {
    Platform::Log::Error("Missing sceneToLoad");
    return;
  }
  // Kept in a member because the completion callback reads the loaded scene from it.
  loading_ = Engine::SceneLoader::LoadAsync(sceneToLoad, Engine::LoadSceneMode::Additive);
  loading_->Completed.AddListener(*this, [this] { SceneLoaded(); });
}

void Loader::SceneLoaded() {
  // A failed load is logged by the scene loader and leaves the overlay waiting.
  const Engine::Scene* scene = loading_ ? loading_->GetScene() : nullptr;
  if (!scene) return;
  Platform::Log::Info("sceneLoaded: " + scene->Name());
  // The loaded scene's name must equal `sceneToLoad` exactly; otherwise the state stays `LOADING`
  // and the overlay remains.
  if (scene->Name() == sceneToLoad) SetState(waitForAppManager ? State::WAIT_APP_MANAGER : State::FADE_OUT);
}

void Loader::Update() {
  timer += Engine::Time::DeltaTime();
  switch (state) {
    case State::WAIT_APP_MANAGER:
      // The state change resets the timer, so the first fade step comes with the next update,
      // however long the wait was.
      if (AppManager::IsReady()) SetState(State::FADE_OUT);
      break;
    case State::FADE_OUT: Fade(); break;
    default: break;
  }
}

void Loader::Fade() {
  if (Engine::CanvasGroup* overlay = CanvasGroup.Get())
    overlay->SetAlpha(Eased(1, 0, timer, fadeDuration, EaseFunc::SineEaseIn));
  // With the default 0.8 seconds the fold runs over 0.3 * 0.8 = 0.24 seconds, while the alpha
  // takes the whole 0.8. Only the vertical scale shrinks.
  const float fold = Eased(1, 0, timer, FoldShare * fadeDuration, EaseFunc::SineEaseIn);
  for (Engine::Transform* part : {TextPanel.Get(), Logo.Get()})
    if (part) part->SetLocalScale({1, fold, 1});
  if (timer >= fadeDuration) Finish();
}

void Loader::Finish() {
  // `DONE` has no case in `Update`, so a further update before the object is gone does nothing.
  SetState(State::DONE);
  Engine::Object::Destroy(GetObject());
}

// State and timer change together here, since `Fade` reads the timer as time since the fade began.
void Loader::SetState(State next) {
  state = next;
  timer = 0;
}

}  // namespace Tessary
