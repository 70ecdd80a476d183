// Aids that onboarding uses to draw the eye to the palette.
#include "data/catalogue/create_element_color_group.h"
#include "engine/animation/animator.h"
#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "foundation/binding/hierarchy_search.h"
#include "game/audio/audio_manager.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "ui/create/color_palette.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/palette/create_element_button.h"
#include "ui/palette/hider.h"
#include "ui/shell/animator_parameters.h"

namespace Tessary {
namespace {

constexpr float BounceStepSeconds = 0.04F;
// Seconds before the finger points at a copy, and before the cover under it shows.
constexpr float FingerDelaySeconds = 1.0F;
constexpr float CoverDelaySeconds = 0.5F;

// Does nothing unless both the finger panel and the copy exist. CopyOntoCover returns null without
// a cover, and its callers pass that result straight in, so this null check is what lets them skip
// their own.
void PointDownAt(CreateElementButton* copy) {
  if (FingerPanel* finger = FingerPanel::Instance.Get(); finger && copy)
    finger->Point(&copy->GetObject(), FingerDelaySeconds, FingerPanel::PointType::PointDown,
                  /*bypassModalPanel=*/false);
}

void Trigger(CreateElementButton* button, const char* name) {
  // A null button gives a null animator, so callers may pass handle results unchecked. An animator
  // without a loaded controller is skipped too.
  if (Engine::Animator* animator = button ? button->Animator() : nullptr)
    if (animator->LoadedController()) AnimatorParameters::SetTrigger(*animator, name);
}

}  // namespace

void ColorPalette::SoftRefresh() {
  for (const auto& entry : groupHeaders)
    if (CreateElementButton* header = entry.Get()) header->UpdateBadge(false);
}

void ColorPalette::ClearHider() {
  Hider* cover = ColorPanelHider.Get();
  if (!cover) return;
  // The loop walks its own copy of the child list, so destroying a child cannot disturb the
  // iteration.
  for (Engine::Transform* child : std::vector(cover->GetTransform().Children()))
    Engine::Object::Destroy(child->GetObject());
}

// Puts a clone on the cover at the button's own place; the original keeps its parent and its place
// in the palette's lists. Returns null, with nothing cloned, when there is no cover.
CreateElementButton* ColorPalette::CopyOntoCover(CreateElementButton& button) {
  Hider* cover = ColorPanelHider.Get();
  if (!cover) return nullptr;
  CreateElementButton& copy = button.Clone();
  copy.SetElementData(button.Element(), {}, /*keepName=*/true);
  copy.GetTransform().SetParent(&cover->GetTransform(), /*keepWorld=*/true);
  // The position is copied after reparenting, so the clone lies exactly over its source whatever
  // parent it had before.
  copy.GetTransform().SetPosition(button.GetTransform().Position());
  return &copy;
}

// The first header whose element has this name wins; when none has it, an error is logged and
// nothing else changes. With `scrollTo` the palette itself moves to the group and no cover or
// finger is used; otherwise a copy of the header is lifted onto the cover and pointed at.
void ColorPalette::SetOnboardingGroup(const std::string& groupName, bool scrollTo) {
  CreateElementButton* header = nullptr;
  for (const auto& entry : groupHeaders)
    if (CreateElementButton* candidate = entry.Get();
        candidate && candidate->Element() && candidate->Element()->Name() == groupName) {
      header = candidate;
      break;
    }
  if (!header) {
    Platform::Log::Error("Can't find color group for onboarding: " + groupName);
    return;
  }
  if (scrollTo) {
    ScrollToGroup(header->ColorGroup(), /*user=*/false, /*instantScroll=*/true, /*showName=*/false);
    ChangeGroupHeader(&header->GetObject());
    return;
  }
  CreateElementButton* copy = CopyOntoCover(*header);
  // The cover shows after 0.5 s and the finger after 1 s, so the finger follows half a second
  // behind it.
  if (Hider* cover = ColorPanelHider.Get()) cover->Show(CoverDelaySeconds);
  PointDownAt(copy);
}

Engine::RoutineHandle ColorPalette::SetOnboardingColorHandler(CreateElementButton* button) {
  return StartRoutine(OnboardingColorCR(button));
}

// The parameter is a handle, not a pointer, because the button may be destroyed during the wait;
// it then reads null and nothing is copied. The button's position is read after the wait, so moves
// made in the calling frame are included.
Engine::Routine ColorPalette::OnboardingColorCR(Engine::Handle<CreateElementButton> button) {
  co_await Engine::WaitForNextFrame{};
  if (CreateElementButton* source = button.Get()) PointDownAt(CopyOntoCover(*source));
}

void ColorPalette::SetOnboardingPaint(const std::string& pointName) {
  const TessaryManager* game = TessaryManager::Instance();
  // A missing manager and a missing point both leave null here and end in the same error.
  Engine::Transform* point =
      game ? Kelvorin::Extended::Common::Extensions::FindNameChild(game->GetTransform(), pointName) : nullptr;
  if (!point) {
    Platform::Log::Error("Can't find point for onboarding: " + pointName);
    return;
  }
  if (FingerPanel* finger = FingerPanel::Instance.Get())
    finger->Point(point, FingerDelaySeconds, FingerPanel::PointType::ClickShort, /*bypassModalPanel=*/false);
}

Engine::RoutineHandle ColorPalette::StartColorHighlights() { return StartRoutine(ColorHighlightsCR()); }

Engine::RoutineHandle ColorPalette::HighlightColorGroup(std::shared_ptr<CreateElementColorGroup> group) {
  return StartRoutine(HighlightColorGroupCR(std::move(group)));
}

// Bounces the buttons one after another, 0.04 s apart, so 25 buttons take about a second.
// `keepGoing` is asked before each button, which ends the pass early without cutting off a bounce
// already triggered.
Engine::Routine ColorPalette::BounceColorsCR(std::function<bool()> keepGoing) {
  // The routine suspends inside this loop, so it holds a copy of the list in case the palette
  // changes `colorButtons` meanwhile. Handles whose button has gone give null, which Trigger
  // ignores.
  for (const auto& entry : std::vector(colorButtons)) {
    if (!keepGoing()) co_return;
    Trigger(entry.Get(), "Bounce");
    co_await Engine::WaitForSeconds{BounceStepSeconds};
  }
}

// Repeats a bounce pass and a 4 s pause until the user changes the colour. A change during a pass
// stops it at the next button; one during the pause is noticed only when the pause ends.
Engine::Routine ColorPalette::ColorHighlightsCR() {
  co_await Engine::WaitForSeconds{1.0F};
  while (!UserChangedColor) {
    co_await Engine::WaitForRoutine{StartRoutine(BounceColorsCR([this] { return !UserChangedColor; }))};
    co_await Engine::WaitForSeconds{4.0F};
  }
}

Engine::Routine ColorPalette::HighlightColorGroupCR(std::shared_ptr<CreateElementColorGroup> group) {
  // Compares the group by object identity, not by name. The same test guards the start and each
  // bounce, so moving to another group or picking a colour ends the highlight. The captured shared
  // pointer keeps the group alive across the waits.
  const auto stillHolds = [this, group] {
    const CreateElementButton* active = ActiveColorGroup.Get();
    return !UserChangedColor && active && active->Element().get() == group.get();
  };
  co_await Engine::WaitForSeconds{0.4F};
  // A group left within the first 0.4 s gets neither highlight nor sound.
  if (!stillHolds()) co_return;
  Trigger(CenteredHeader(), "Highlight");
  if (AudioManager* audio = AudioManager::Instance()) audio->Play("CreateStart");
  co_await Engine::WaitForSeconds{0.4F};
  co_await Engine::WaitForRoutine{StartRoutine(BounceColorsCR(stillHolds))};
}

}  // namespace Tessary
