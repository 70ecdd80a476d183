/*
 * Holds two independent components: an overlay that fades by changing its canvas group's alpha
 * each update, and a routine that swaps the open scenes for another one. `FadeOut` only arms the
 * fade; `Update` advances it and deactivates the object at the end, so `Show` has to activate it
 * again before the next use.
 */
#include "game/legacy/splash_overlay.h"

#include "engine/animation/curve_serializer.h"
#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"

namespace Tessary {

void SplashOverlay::Describe(Engine::Fields<SplashOverlay>& fields) {
  fields.Field("duration", &SplashOverlay::duration)
      .Field("easing", &SplashOverlay::easing)
      .Field("isFading", &SplashOverlay::isFading)
      .Field("canvasGroup", &SplashOverlay::canvasGroup)
      .Field("timer", &SplashOverlay::timer)
      .Operation("Show", &SplashOverlay::Show)
      .Operation("FadeOut", &SplashOverlay::FadeOut);
}

void SplashOverlay::Awake() {
  instance = this;
  canvasGroup = GetObject().GetComponentInChildren<Engine::CanvasGroup>(/*includeInactive=*/true);
}

void SplashOverlay::Show() {
  GetObject().SetActive(true);
  if (Engine::CanvasGroup* group = canvasGroup.Get()) {
    // The group may sit on an inactive child, which activating the overlay's own object would not
    // make visible.
    group->GetObject().SetActive(true);
    group->SetAlpha(1);
  }
}

void SplashOverlay::FadeOut() {
  timer = 0;
  isFading = true;
}

void SplashOverlay::Update() {
  if (!isFading) return;
  timer += Engine::Time::DeltaTime();
  // A fade of no length ends at once.
  const float progress = duration > 0 ? timer / duration : 1;
  // The curve is read backwards, by the share that remains: at 0.15 of 0.6 seconds progress is
  // 0.25 and the curve is evaluated at 0.75.
  if (Engine::CanvasGroup* group = canvasGroup.Get())
    group->SetAlpha(easing.Evaluate(Engine::Lerp(1.0F, 0.0F, progress)));
  if (timer >= duration) {
    isFading = false;
    GetObject().SetActive(false);
  }
}

void SceneSwap::Start() { StartRoutine(Swap()); }

Engine::Routine SceneSwap::Swap() {
  co_await Engine::WaitForNextFrame{};
  co_await Engine::WaitForNextFrame{};
  Engine::Scene& next = Engine::SceneLoader::Load("quabble", Engine::LoadSceneMode::Single);
  // Spares the scene just loaded and the kept scene.
  for (Engine::Scene* open : Engine::SceneManager::Loaded())
    if (open != &next && open != &Engine::SceneManager::Kept()) Engine::SceneManager::Unload(*open);
}

}  // namespace Tessary
