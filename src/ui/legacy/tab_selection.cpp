/*
 * Finds the parts of a two-bar tab strip, picks the bar to show and keeps the animators in step
 * with the chosen tab. Start gathers first and lays out second, because the layout works on the
 * bars and the list found by the gathering. After that SetTabUI drives the animators of both bars,
 * whichever is visible, while SetTab merely gives the click sound.
 */
#include "ui/legacy/tab_selection.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scroll_snap.h"
#include "foundation/legacy/game_utils_scene.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/app/app_manager.h"
#include "game/audio/audio_manager.h"
#include "ui/shell/animator_parameters.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {
namespace {

/// The painted-rocks layout of the bar, the only one the game has.
constexpr int kPaintedProtosMode = 1;

// Skips a missing node or one without an animator, so the lists hold no entry for it.
void AddAnimatorOf(Engine::Transform* node, std::vector<Engine::Handle<Engine::Animator>>& animators) {
  if (!node) return;
  if (Engine::Animator* animator = node->GetObject().GetComponent<Engine::Animator>()) animators.emplace_back(animator);
}

// Keeps the order of the children, and SetTabUI reads the position in this list as the tab number.
// Reordering the "Toggle-" children, or taking the animator off one of them, shifts the numbers of
// those after it.
std::vector<Engine::Handle<Engine::Animator>> ToggleAnimators(Engine::Object* bar) {
  std::vector<Engine::Handle<Engine::Animator>> animators;
  if (!bar) return animators;
  for (Engine::Transform* child : bar->GetTransform().Children())
    if (child->GetObject().Name().starts_with("Toggle-")) AddAnimatorOf(child, animators);
  return animators;
}

}  // namespace

void TabSelection::Describe(Engine::Fields<TabSelection>& fields) {
  // SetTabUI is overloaded, so the one-argument SetTabUIAt is registered under its name.
  fields.Operation("SetTab", &TabSelection::SetTab)
      .Operation("SetTabUI", &TabSelection::SetTabUIAt)
      .Operation("SetScrollEnabled", &TabSelection::SetScrollEnabled);
}

void TabSelection::Start() {
  Gather();
  LayOut();
}

void TabSelection::Gather() {
  Engine::Object& root = GetObject();
  scroller = root.GetComponent<Engine::ScrollSnap>();
  tabSelection2 = GameUtils::DeepChild(root, "TabsBar2");
  tabSelection3 = GameUtils::DeepChild(root, "TabsBar3");
  // Emptied first because the loop appends; gathering twice would otherwise list the highlights
  // double.
  highlights.clear();
  for (Engine::Object* bar : {tabSelection2.Get(), tabSelection3.Get()}) {
    if (!bar) continue;
    AddAnimatorOf(GameUtils::DeepChild(bar->GetTransform(), "Highlight"), highlights);
    AddAnimatorOf(GameUtils::DeepChild(bar->GetTransform(), "HighlightOverlay"), highlights);
  }
  tabButtons2 = ToggleAnimators(tabSelection2.Get());
  tabButtons3 = ToggleAnimators(tabSelection3.Get());
}

// A missing AppManager counts as the painted-rocks mode, and another mode leaves everything as
// authored. Both bars are used without a check, so they must exist by the time this runs.
void TabSelection::LayOut() {
  const AppManager* app = AppManager::Instance();
  if ((app ? app->PaintedProtosMode() : kPaintedProtosMode) != kPaintedProtosMode) return;
  tabSelection2->SetActive(true);
  tabSelection3->SetActive(false);
  questToggle = GameUtils::DeepChild(*tabSelection2, "Toggle-Quest");
  if (Engine::Object* gallery = GameUtils::DeepChild(GetObject(), "SimpleGallery")) {
    // Taken out of the hierarchy before it is destroyed, and before the list below is scrolled.
    gallery->GetTransform().SetParent(nullptr);
    GameUtils::SafeDestroy(*gallery);
  }
  if (Engine::ScrollSnap* list = scroller.Get()) {
    // The start index and the scroll target name the same page; change them together.
    list->SetStartIndex(1);
    list->ScrollTo(1, true);
  }
}

void TabSelection::SetTab(int tab) {
  if (tab == PlonketUI::currentTab) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
}

// "Immediate" is written on each call, so a jump does not leak into a later animated change. With
// three buttons, tab 1 sets "IsActive" to false, true, false; a number outside the list makes all
// of them inactive. Animators that no longer exist are passed over.
void TabSelection::SetTabUI(int tab, bool immediate) {
  for (const auto& entry : highlights) {
    Engine::Animator* animator = entry.Get();
    if (!animator) continue;
    AnimatorParameters::SetBool(*animator, "Immediate", immediate);
    AnimatorParameters::SetInteger(*animator, "Position", tab);
  }
  for (const auto* bar : {&tabButtons2, &tabButtons3}) {
    for (int i = 0; i < static_cast<int>(bar->size()); ++i) {
      Engine::Animator* animator = (*bar)[i].Get();
      if (!animator) continue;
      AnimatorParameters::SetBool(*animator, "Immediate", immediate);
      AnimatorParameters::SetBool(*animator, "IsActive", i == tab);
    }
  }
}

// Looks the scroll view up on this object at each call and does nothing when there is none.
void TabSelection::SetScrollEnabled(bool enabled) {
  if (Engine::ScrollRect* scroll = GetComponent<Engine::ScrollRect>()) scroll->SetEnabled(enabled);
}

}  // namespace Tessary
