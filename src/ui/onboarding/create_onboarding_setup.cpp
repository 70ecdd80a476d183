/*
 * Freezes the create area's controls for a lesson and gives them back afterwards. A lesson awaits
 * the readiness check, then Initialize, and calls Dispose when it is over. The game mode decides
 * which colour controls are switched, while the header comes back from a static record taken when
 * it was frozen. An absent area, panel or button is skipped, so these steps also run while the
 * screen is only partly there.
 */
#include "ui/onboarding/create_onboarding_setup.h"

#include "engine/ui/controls/button.h"
#include "foundation/math/ease_func.h"
#include "game/game_state.h"
#include "game/tessary_manager.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/plonket_rotator.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_color_button.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/palette/create_element_button.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

using Kelvorin::Extended::Common::Utilities::EaseFunc;
namespace {

// Seconds the rock takes back to its resting view while the area freezes.
constexpr float RestingViewSeconds = 0.3F;
// Seconds left after the first number is selected, so that its highlight has settled.
constexpr float AfterSelectionSeconds = 0.2F;

CreateArea* Area() { return TessaryUI::CurrentCreateArea(); }

// Null when there is no create area or its handle is empty; callers test for it.
IndexedColoringCreatePanel* NumberPanel() {
  CreateArea* area = Area();
  return area ? area->IndexedColoringCreatePanel.Get() : nullptr;
}

CreateHeaderPanel* Header() {
  CreateArea* area = Area();
  return area ? area->CreateHeaderPanel.Get() : nullptr;
}

bool PaintByNumbers() { return TessaryManager::GameMode() == GameMode::PaintByNumbers; }

void SetNumberButtonsBlocked(bool blocked) {
  IndexedColoringCreatePanel* panel = NumberPanel();
  if (!panel) return;
  for (const auto& entry : panel->Buttons()) {
    IndexedColorButton* button = entry.Get();
    if (!button) continue;
    if (blocked)
      button->Block();
    else
      button->Unblock();
  }
}

void SetPaletteButtonsEnabled(bool enabled) {
  CreateArea* area = Area();
  ColorPalette* palette = area ? area->ColorPalette.Get() : nullptr;
  if (!palette) return;
  for (const auto& entry : palette->ColorButtons())
    if (const CreateElementButton* button = entry.Get())
      if (auto* control = button->GetComponent<Engine::Button>()) control->SetEnabled(enabled);
}

}  // namespace

// Both waits look their objects up afresh at each check, so a painter or number panel that appears
// later is still found. Outside paint by numbers no number gets selected, so the routine ends as
// soon as the painter exists.
Engine::Routine WaitForCreateReady::Perform() {
  co_await Engine::WaitUntil{[] { return TessaryManager::CurrentPainter() != nullptr; }};
  if (!PaintByNumbers()) co_return;
  co_await Engine::WaitUntil{[] {
    const IndexedColoringCreatePanel* panel = NumberPanel();
    return panel && panel->SelectedButton();
  }};
  co_await Engine::WaitForSeconds{AfterSelectionSeconds};
}

Engine::Routine CreateOnboardingSetup::Initialize() {
  ToggleCreateHeader::Disable();
  ToggleCreateButtons::Disable();
  if (MeshAnimator* animator = TessaryManager::CurrentAnimator())
    animator->GoToOrigin(RestingViewSeconds, 0, EaseFunc::SineEaseOut);
  if (PlonketRotator* rotator = TessaryManager::CurrentRotator()) {
    // The turn back is requested before the rotator is disabled; Dispose enables it again.
    rotator->GoToOrigin(RestingViewSeconds);
    rotator->SetEnabled(false);
  }
  // Lasts as long as the time given to both moves above, so the caller goes on once that time is
  // over.
  co_await Engine::WaitForSeconds{RestingViewSeconds};
}

void CreateOnboardingSetup::Dispose() {
  if (PlonketRotator* rotator = TessaryManager::CurrentRotator()) rotator->SetEnabled(true);
  ToggleCreateHeader::Revert();
  ToggleCreateButtons::Enable();
}

void ToggleCreateButtons::Disable() {
  if (PaintByNumbers())
    SetNumberButtonsBlocked(true);
  else
    SetPaletteButtonsEnabled(false);
}

void ToggleCreateButtons::Enable() {
  // The mode is read again rather than remembered, so Enable reaches the controls that Disable
  // switched as long as the mode is the same in both calls.
  if (PaintByNumbers())
    SetNumberButtonsBlocked(false);
  else
    SetPaletteButtonsEnabled(true);
}

void ToggleCreateHeader::Disable() {
  // Restoring first keeps a second call from recording the already frozen header.
  if (record_) Revert();
  // Must come before the changes below, since the record has to hold the states from before the
  // freeze.
  record_ = GenerateCreateHeaderState::Perform();
  if (IndexedColoringCreatePanel* panel = NumberPanel())
    if (Engine::Object* next = panel->NextButton.Get()) next->SetActive(false);
  if (CreateHeaderPanel* header = Header()) {
    if (Engine::Object* home = header->HomeButton.Get()) home->SetActive(false);
    if (Engine::Object* gray = header->HomeButtonGray.Get()) gray->SetActive(true);
  }
}

void ToggleCreateHeader::Revert() {
  if (!record_) return;
  // An element recorded as active and hidden since becomes active again; a handle that no longer
  // leads to an object is skipped. Because the record stays, a repeated call sets the same states
  // once more.
  for (const auto& [element, active] : *record_)
    if (Engine::Object* object = element.Get()) object->SetActive(active);
}

CreateHeaderState GenerateCreateHeaderState::Perform() {
  CreateHeaderState state;
  // Without a header the result is an empty list, which still counts as a record; Revert then has
  // nothing to set.
  if (const CreateHeaderPanel* header = Header())
    for (Engine::Object* element : header->GetButtonElements())
      if (element) state.emplace_back(element, element->ActiveSelf());
  return state;
}

}  // namespace Tessary
