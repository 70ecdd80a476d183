// Aids that onboarding uses to draw the eye to the palette.
#include "data/catalogue/create_element_color_group.h"
#include "engine/animation/animator.h"
#include "engine/routines/routine.h"
#include "engine/scene/object.h"
#include "game/audio/audio_manager.h"
#include "ui/create/color_palette.h"
#include "ui/palette/create_element_button.h"
#include "ui/palette/hider.h"
#include "ui/shell/animator_parameters.h"

namespace Tessary {
namespace {

constexpr float BounceStepSeconds = 0.04F;

void Trigger(CreateElementButton* button, const char* name) {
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
  for (Engine::Transform* child : std::vector(cover->GetTransform().Children()))
    Engine::Object::Destroy(child->GetObject());
}

Engine::RoutineHandle ColorPalette::StartColorHighlights() { return StartRoutine(ColorHighlightsCR()); }

Engine::RoutineHandle ColorPalette::HighlightColorGroup(std::shared_ptr<CreateElementColorGroup> group) {
  return StartRoutine(HighlightColorGroupCR(std::move(group)));
}

Engine::Routine ColorPalette::BounceColorsCR(std::function<bool()> keepGoing) {
  for (const auto& entry : std::vector(colorButtons)) {
    if (!keepGoing()) co_return;
    Trigger(entry.Get(), "Bounce");
    co_await Engine::WaitForSeconds{BounceStepSeconds};
  }
}

Engine::Routine ColorPalette::ColorHighlightsCR() {
  co_await Engine::WaitForSeconds{1.0F};
  while (!UserChangedColor) {
    co_await Engine::WaitForRoutine{StartRoutine(BounceColorsCR([this] { return !UserChangedColor; }))};
    co_await Engine::WaitForSeconds{4.0F};
  }
}

Engine::Routine ColorPalette::HighlightColorGroupCR(std::shared_ptr<CreateElementColorGroup> group) {
  const auto stillHolds = [this, group] {
    const CreateElementButton* active = ActiveColorGroup.Get();
    return !UserChangedColor && active && active->Element().get() == group.get();
  };
  co_await Engine::WaitForSeconds{0.4F};
  if (!stillHolds()) co_return;
  Trigger(CenteredHeader(), "Highlight");
  if (AudioManager* audio = AudioManager::Instance()) audio->Play("CreateStart");
  co_await Engine::WaitForSeconds{0.4F};
  co_await Engine::WaitForRoutine{StartRoutine(BounceColorsCR(stillHolds))};
}

}  // namespace Tessary
