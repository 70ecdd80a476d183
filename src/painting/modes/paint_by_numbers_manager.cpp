/*
 * Keeps the number buttons, the progress bar and the selected number in step with the painter.
 * Once the panel has generated its buttons, `RegisterButtons` hooks their clicks and the painter's
 * event; a click stores the number and its colour in static fields and shows its areas. Each
 * painted area then updates the selected button and the bar, until no enabled button is left and
 * `CompleteRock` starts. A button's index doubles as the position in the painter's
 * `IndexedColors()`, which is why it is range-checked before use.
 */
#include "painting/modes/paint_by_numbers_manager.h"

#include "engine/scene/object.h"
#include "foundation/logging/component_logging.h"
#include "game/audio/vibration_manager.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "ui/create/create_area.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_color_button.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/create/indexed_coloring_progress_bar.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

using namespace Kelvorin::Extended::Common::Extensions;

void PaintByNumbersManager::Describe(Engine::Fields<PaintByNumbersManager>& fields) {
  fields.Field("CompleteStarting", &PaintByNumbersManager::CompleteStarting)
      .Field("CompleteFinished", &PaintByNumbersManager::CompleteFinished)
      .Field("ColorSelected", &PaintByNumbersManager::ColorSelected)
      .Field("coloringMode", &PaintByNumbersManager::coloringMode)
      .Operation("Initialize", &PaintByNumbersManager::Initialize);
}

IndexedColorButton* PaintByNumbersManager::SelectedButton() const {
  const IndexedColoringCreatePanel* panel = CreatePanel();
  return panel ? panel->SelectedButton() : nullptr;
}

IndexedColoringCreatePanel* PaintByNumbersManager::CreatePanel() {
  CreateArea* create = TessaryUI::CurrentCreateArea();
  return create ? create->IndexedColoringCreatePanel.Get() : nullptr;
}

MeshPainter* PaintByNumbersManager::Painter() { return TessaryManager::CurrentPainter(); }

IndexedColoringProgressBar* PaintByNumbersManager::ProgressBar() {
  CreateArea* create = TessaryUI::CurrentCreateArea();
  return create ? create->IndexedColoringProgressBar.Get() : nullptr;
}

CreateHeaderPanel* PaintByNumbersManager::CreateHeader() {
  CreateArea* create = TessaryUI::CurrentCreateArea();
  CreateHeaderPanel* header = create ? create->CreateHeaderPanel.Get() : nullptr;
  return header ? header : PlonketUI::CreateHeaderPanel.Get();
}

// Needs a current painter: without one it returns before touching a button, the header or
// `completing_`.
void PaintByNumbersManager::RegisterButtons(const ButtonList& buttons) {
  MeshPainter* painter = Painter();
  if (!painter) return;
  const std::vector<IndexedColor>& numbers = painter->IndexedColors();
  for (const auto& handle : buttons) {
    IndexedColorButton* button = handle.Get();
    if (!button) continue;
    // The panel raises its list again on a later refresh; one listener per button is enough.
    button->OnClick().RemoveListener(*this);
    // The lambda keeps the handle and not the raw pointer, so a click is ignored once the handle
    // has become empty.
    button->OnClick().AddListener(*this, [this, handle] {
      if (handle) HandleColorSelected(*handle);
    });
    // The negative test comes first because -1 cast to `size_t` would become a huge number. With 8
    // numbers, indices 0 to 7 go on; any other keeps its click listener but gets no progress.
    if (button->Index() < 0 || static_cast<std::size_t>(button->Index()) >= numbers.size()) continue;
    const IndexedColor& number = numbers[static_cast<std::size_t>(button->Index())];
    if (painter->IsIndexedComplete(number)) {
      // Hiding alone would not do: `HandleIndexedColorPaint` finishes the rock when no button is
      // enabled, so a number that is already complete must be disabled too.
      button->Disable();
      button->ForceProgress(1.0F);
      button->GetObject().SetActive(false);
      continue;
    }
    button->ForceProgress(painter->GetIndexedProgress(number));
  }
  // Paint-by-numbers has no undo.
  CreateHeaderPanel* header = CreateHeader();
  if (header) header->ToggleUndoRedoPanel(false);
  if (IndexedColoringCreatePanel* panel = CreatePanel()) panel->ShowNextButton(false);
  if (header) header->SetIsActive(true);
  // A new row of buttons begins a new run. If the flag stayed set from the last rock, this one
  // would never start its completion.
  completing_ = false;
  // The row may be refreshed while the same painter is current; removing first keeps one painted
  // area from being handled twice.
  painter->IndexedColorPainted.RemoveListener(this, &PaintByNumbersManager::HandleIndexedColorPaint);
  painter->IndexedColorPainted.AddListener(this, &PaintByNumbersManager::HandleIndexedColorPaint);
}

void PaintByNumbersManager::HandleColorSelected(IndexedColorButton& button) {
  ColorSelected.Invoke();
  LogMessage(*this, "HandlingColorSelected: {0}", button.GetObject().Name());
  SelectedColorIndex = button.Index();
  SelectedColor = button.PaintingColor();
  if (MeshPainter* painter = Painter()) painter->ShowIndexedColorAreas(button.Index());
}

void PaintByNumbersManager::HandleIndexedColorPaint() {
  LogMessage(*this, "HandlingIndexedColorPainted");
  MeshPainter* painter = Painter();
  IndexedColoringCreatePanel* panel = CreatePanel();
  if (!painter || !panel) return;
  const std::vector<IndexedColor>& numbers = painter->IndexedColors();
  // Only the selected number can be painted, so the new area is one of its areas.
  if (SelectedColorIndex < 0 || static_cast<std::size_t>(SelectedColorIndex) >= numbers.size()) return;
  const IndexedColor& number = numbers[static_cast<std::size_t>(SelectedColorIndex)];
  IndexedColorButton* selected = panel->SelectedButton();
  if (selected) selected->SetProgress(painter->GetIndexedProgress(number));
  if (selected && painter->IsIndexedComplete(number)) {
    // Taken out before the loop below looks for enabled buttons, so the number just finished does
    // not hold back the completion.
    panel->RemoveSelectedButton();
    VibrationManager::PlayColorGroupFinished();
  }
  if (IndexedColoringProgressBar* bar = ProgressBar()) bar->SetProgress(painter->GetColoredAreaPercentage());

  for (const auto& button : panel->Buttons())
    if (button && button->IsEnabled()) return;
  // An empty list also passes the loop above, so `HasButtons` keeps a panel without buttons from
  // counting as finished. `completing_` stops further painted areas from starting a second
  // routine.
  if (completing_ || !panel->HasButtons()) return;
  completing_ = true;
  StartRoutine(CompleteRock());
}

// Needs no check for a fully painted rock, because `CompleteRock` is what subscribes it. It
// removes itself at the first Play state and ignores the others.
void PaintByNumbersManager::HandleShowingPlayArea(GameState state) {
  if (state != GameState::Play) return;
  if (TessaryManager* manager = TessaryManager::Instance())
    manager->StateChanged.RemoveListener(this, &PaintByNumbersManager::HandleShowingPlayArea);
  if (MeshPainter* painter = Painter()) painter->PaintBurst(true);
}

// Acts on the return to the app, not on leaving it: the selected number's areas are shown again if
// the colour panel is visible and a number is selected (index 0 or higher).
void PaintByNumbersManager::OnApplicationPause(bool paused) {
  if (paused) return;
  MeshPainter* painter = Painter();
  const IndexedColoringCreatePanel* panel = CreatePanel();
  if (!painter || !panel || !panel->GetObject().ActiveInHierarchy()) return;
  if (SelectedColorIndex >= 0) painter->ShowIndexedColorAreas(SelectedColorIndex);
}

}  // namespace Tessary
