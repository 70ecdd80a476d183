/*
 * Runs the free-paint lesson as a routine in two stages, each ended by polling a condition.
 * `PerformOnboarding` hides the home and next buttons, points the finger and waits for the first
 * painted area; it then undoes those steps, starts `BounceButtons` beside itself and waits for the
 * session to be off. The widgets belong to the current create area and are looked up through the
 * accessors at each use, so each step is skipped when its widget is absent.
 */
#include "ui/legacy/free_paint_create_onboarding.h"

#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "foundation/logging/component_logging.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/palette/create_element_button.h"
#include "ui/shell/animator_parameters.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

using Kelvorin::SDK::Extensions::LogMessage;

void FreePaintCreateOnboarding::ButtonsAnimation::Describe(Engine::RecordFields<ButtonsAnimation>& fields) {
  fields.Field("InitialDelay", &ButtonsAnimation::InitialDelay)
      .Field("InBetweenDelay", &ButtonsAnimation::InBetweenDelay)
      .Field("RepeatedDelay", &ButtonsAnimation::RepeatedDelay);
}

void FreePaintCreateOnboarding::Describe(Engine::Fields<FreePaintCreateOnboarding>& fields) {
  fields.Field("FingerClick", &FreePaintCreateOnboarding::FingerClick)
      .Field("FreePaintButtonsAnimation", &FreePaintCreateOnboarding::FreePaintButtonsAnimation)
      .Operation("DisableNextButton", &FreePaintCreateOnboarding::DisableNextButton);
}

Tessary::CreateHeaderPanel* FreePaintCreateOnboarding::CreateHeader() const {
  const CreateArea* create = TessaryUI::CurrentCreateArea();
  return create ? create->CreateHeaderPanel.Get() : nullptr;
}

IndexedColoringCreatePanel* FreePaintCreateOnboarding::CreatePanel() const {
  const CreateArea* create = TessaryUI::CurrentCreateArea();
  return create ? create->IndexedColoringCreatePanel.Get() : nullptr;
}

// The member has the same name as the class it returns, so inside this class the type must be
// written with its namespace.
Tessary::ColorPalette* FreePaintCreateOnboarding::ColorPalette() const {
  const CreateArea* create = TessaryUI::CurrentCreateArea();
  return create ? create->ColorPalette.Get() : nullptr;
}

Engine::RoutineHandle FreePaintCreateOnboarding::StartOnboarding() { return StartRoutine(PerformOnboarding()); }

void FreePaintCreateOnboarding::DisableNextButton(bool /*isActive*/) {
  if (Tessary::CreateHeaderPanel* header = CreateHeader()) header->CancelShowNextProcess();
  if (IndexedColoringCreatePanel* panel = CreatePanel())
    if (Engine::Object* next = panel->NextButton.Get()) next->SetActive(false);
}

Engine::Routine FreePaintCreateOnboarding::PerformOnboarding() {
  LogMessage(*this, "PerformingFreePaintOnBoarding");
  if (Tessary::CreateHeaderPanel* header = CreateHeader())
    if (Engine::Object* home = header->HomeButton.Get()) home->SetActive(false);
  // The listener hides the next button again whenever the panel announces it, for as long as the
  // first stage lasts. It is taken off after the wait below.
  if (IndexedColoringCreatePanel* panel = CreatePanel())
    panel->NextButtonShowing.AddListener(this, &FreePaintCreateOnboarding::DisableNextButton);
  if (FingerPanel* finger = FingerPanel::Instance.Get())
    finger->Point(TessaryManager::CurrentRock().Get(), FingerClick.Delay, FingerClick.Type,
                  /*bypassModalPanel=*/false);

  // A missing palette counts as not painted, so the lesson keeps waiting until one exists and
  // reports paint.
  co_await Engine::WaitUntil{[this] {
    const Tessary::ColorPalette* palette = ColorPalette();
    return palette && palette->Painted;
  }};

  // Not awaited: the passes run on their own while this routine goes straight on to bring the
  // buttons back.
  StartRoutine(BounceButtons());
  if (IndexedColoringCreatePanel* panel = CreatePanel())
    panel->NextButtonShowing.RemoveListener(this, &FreePaintCreateOnboarding::DisableNextButton);
  if (FingerPanel* finger = FingerPanel::Instance.Get()) finger->Hide();
  if (Tessary::CreateHeaderPanel* header = CreateHeader()) header->Show(/*showHome=*/true);

  // A session that no longer exists counts as off, so the lesson also ends then.
  co_await Engine::WaitUntil{[] {
    const PlonketCreate* session = PlonketCreate::Instance();
    return !session || session->State() == PlonketCreate::StateType::Off;
  }};
}

Engine::Routine FreePaintCreateOnboarding::BounceButtons() {
  // The colour choice is tested only here, so a pass under way runs to its end. With the default
  // timing and 10 buttons a pass takes about 1 + 10 * 0.04 + 3 = 4.4 seconds, as the short wait
  // also follows the last button.
  while (ColorPalette() && !ColorPalette()->UserChangedColor) {
    co_await Engine::WaitForSeconds{FreePaintButtonsAnimation.InitialDelay};
    // Fetched again because the palette may have gone during the wait; the pass then has no
    // buttons.
    const Tessary::ColorPalette* palette = ColorPalette();
    const std::vector<Engine::Handle<CreateElementButton>> buttons =
        palette ? palette->ColorButtons() : std::vector<Engine::Handle<CreateElementButton>>{};
    for (const auto& entry : buttons) {
      if (CreateElementButton* button = entry.Get())
        if (Engine::Animator* animator = button->Animator(); animator && animator->LoadedController())
          AnimatorParameters::SetTrigger(*animator, "Bounce");
      co_await Engine::WaitForSeconds{FreePaintButtonsAnimation.InBetweenDelay};
    }
    co_await Engine::WaitForSeconds{FreePaintButtonsAnimation.RepeatedDelay};
  }
}

}  // namespace Tessary
