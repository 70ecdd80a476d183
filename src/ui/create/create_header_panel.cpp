/*
 * Switches the header's buttons and background according to the game mode and to how much of the
 * rock is painted. Show resets everything for a new painting, and the two ShowNextButton methods
 * later reveal the next button that suits the mode. Free paint uses the header's own button, while
 * paint by numbers uses the one on the number panel, which is looked up through the create area on
 * each call. Parts that may be absent go through null-tolerant helpers; the next button and its
 * two looks are required at Awake.
 */
#include "ui/create/create_header_panel.h"

#include "engine/scene/object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/binding/locate_field_objects.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/logging/null_guards.h"
#include "game/tessary_manager.h"
#include "painting/hints/hint_system_manager.h"
#include "painting/painter/mesh_painter.h"
#include "ui/create/create_area.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;
using Kelvorin::Extended::Common::Utilities::LocateFieldObjects;

namespace {

// Null is accepted, so an unbound part is skipped and callers can pass handle results directly.
// The overload below does the same for the object of a rect transform.
void SetActive(Engine::Object* node, bool active) {
  if (node) node->SetActive(active);
}

void SetActive(Engine::RectTransform* node, bool active) {
  if (node) node->GetObject().SetActive(active);
}

// Without a current painter nothing counts as filled.
bool AllAreasFilled() {
  const MeshPainter* painter = TessaryManager::CurrentPainter();
  return painter && painter->CheckAllAreasFilled();
}

}  // namespace

void CreateHeaderPanel::Describe(Engine::Fields<CreateHeaderPanel>& fields) {
  fields.Field("NextButton", &CreateHeaderPanel::NextButton)
      .Field("HomeButton", &CreateHeaderPanel::HomeButton)
      .Field("HomeButtonGray", &CreateHeaderPanel::HomeButtonGray)
      .Field("UndoRedoPanel", &CreateHeaderPanel::UndoRedoPanel)
      .Field("UndoButton", &CreateHeaderPanel::UndoButton)
      .Field("RedoButton", &CreateHeaderPanel::RedoButton)
      .Operation("Show", &CreateHeaderPanel::Show)
      .Operation("ShowNextButtonFreePaint", &CreateHeaderPanel::ShowNextButtonFreePaint)
      .Operation("ShowNextButtonPaintByNumbers", &CreateHeaderPanel::ShowNextButtonPaintByNumbers)
      .Operation("ToggleUndoRedoPanel", &CreateHeaderPanel::ToggleUndoRedoPanel);
}

void CreateHeaderPanel::Awake() {
  LocateFieldObjects::Perform(*this);
  // The looks are searched under this button, so binding has to come first and a missing button
  // throws here.
  Engine::Object& next = *ThrowIfNull(NextButton.Get());
  _nextNormalColor = ThrowIfNull(GameUtils::DeepChild<Engine::RectTransform>(next, "V-Image"));
  _nextCompleteColor = ThrowIfNull(GameUtils::DeepChild<Engine::RectTransform>(next, "V-Image-Green"));
  SetActive(_nextNormalColor.Get(), false);
  SetActive(_nextCompleteColor.Get(), false);
  SetActive(HomeButtonGray.Get(), false);
  background_ = GetComponent<Engine::Image>();
  // The child is looked up only when the header has no image of its own, so at most one of the two
  // background handles is set.
  if (!background_) backgroundObject_ = GameUtils::DeepChild(GetObject(), "Background");
}

bool CreateHeaderPanel::IsActive() const { return GetObject().ActiveSelf(); }

void CreateHeaderPanel::SetIsActive(bool active) { GetObject().SetActive(active); }

void CreateHeaderPanel::Show(bool showHome) {
  GetObject().SetActive(true);
  SetActive(HomeButton.Get(), showHome);
  // A new painting starts with neither next look and without the greyed home of the painting before.
  SetActive(HomeButtonGray.Get(), false);
  SetActive(NextButton.Get(), false);
  SetActive(_nextNormalColor.Get(), false);
  SetActive(_nextCompleteColor.Get(), false);
  SetHintButtonActive(false);
  // Free paint leaves here with the hint button still hidden by the call above; paint by numbers
  // goes on to hide the panel's next button, offer the hint button and drop the background.
  if (TessaryManager::GameMode() == GameMode::FreePaint) {
    SetBackground(true);
    return;
  }
  if (IndexedColoringCreatePanel* panel = CreatePanel()) panel->ShowNextButton(false);
  SetHintButtonActive(true);
  SetBackground(false);
}

// The button shows even on an unfinished rock; `all` only picks the look. With 9 of 10 areas
// filled the plain look is on and the green one off, and the tenth area swaps them on the next
// call.
void CreateHeaderPanel::ShowNextButtonFreePaint() {
  const bool all = AllAreasFilled();
  if (IndexedColoringCreatePanel* panel = CreatePanel()) panel->ShowNextButton(false);
  SetActive(NextButton.Get(), true);
  SetActive(_nextNormalColor.Get(), !all);
  SetActive(_nextCompleteColor.Get(), all);
}

void CreateHeaderPanel::ShowNextButtonPaintByNumbers() {
  // Also hides the panel's button again when an area is no longer filled, for instance if this is
  // called after an undo.
  if (IndexedColoringCreatePanel* panel = CreatePanel()) panel->ShowNextButton(AllAreasFilled());
  SetActive(NextButton.Get(), false);
}

void CreateHeaderPanel::ToggleUndoRedoPanel(bool active) { SetActive(UndoRedoPanel.Get(), active); }

// The result has five entries in a fixed order. A missing button leaves null in its slot instead
// of shortening the list, so callers must check each entry.
std::vector<Engine::Object*> CreateHeaderPanel::GetButtonElements() const {
  const auto objectOf = [](const Engine::Handle<Engine::Button>& button) {
    return button ? &button->GetObject() : nullptr;
  };
  return {NextButton.Get(), HomeButton.Get(), HomeButtonGray.Get(), objectOf(UndoButton), objectOf(RedoButton)};
}

// Null when there is no create area or its panel is not bound; callers in this class then skip the
// panel.
IndexedColoringCreatePanel* CreateHeaderPanel::CreatePanel() const {
  CreateArea* create = TessaryUI::CurrentCreateArea();
  return create ? create->IndexedColoringCreatePanel.Get() : nullptr;
}

void CreateHeaderPanel::CancelShowNextProcess() {
  // Nothing to stop when no process is stored, so repeated calls are harmless. The handle is
  // cleared after the stop, because the stop needs it.
  if (!_nextButtonShowProcess) return;
  StopRoutine(*_nextButtonShowProcess);
  _nextButtonShowProcess.reset();
}

// Handles both kinds of background: an image on the header is only disabled as a component, since
// deactivating its object would hide the whole header, while a separate child is switched off
// whole.
void CreateHeaderPanel::SetBackground(bool enabled) {
  if (Engine::Image* image = background_.Get()) image->SetEnabled(enabled);
  SetActive(backgroundObject_.Get(), enabled);
}

void CreateHeaderPanel::SetHintButtonActive(bool active) {
  // The hint button shows only where the hint system works: set up (hints on, launched in paint by numbers), in
  // paint by numbers, and once a first painting was finished or cancelled. Without a hint system, the button found
  // in the create area stays hidden rather than dead.
  HintSystemManager* hints = HintSystemManager::Instance();
  Engine::Object* button = hints ? hints->HintButton() : nullptr;
  if (!button)
    if (TessaryUI* ui = TessaryUI::Instance(); ui && ui->Create)
      button = GameUtils::DeepChild(ui->Create->GetObject(), "HintButton");
  // `active` is a request, not a guarantee: true shows the button only if the hint system exists
  // and agrees, while false hides it in any case.
  SetActive(button, active && hints && hints->ShouldShowButton());
}

}  // namespace Tessary
