#include "ui/create/create_header_panel.h"

#include "engine/scene/object.h"
#include "game/game_state.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "ui/create/create_area.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {
namespace {

IndexedColoringCreatePanel* NumberPanel() {
  TessaryUI* ui = TessaryUI::Instance();
  CreateArea* create = ui ? ui->Create.Get() : nullptr;
  return create ? create->IndexedColoringCreatePanel.Get() : nullptr;
}

bool AllAreasFilled() {
  const MeshPainter* painter = TessaryManager::CurrentPainter();
  return painter && painter->CheckAllAreasFilled();
}

}  // namespace

void CreateHeaderPanel::Describe(Engine::Fields<CreateHeaderPanel>& fields) {
  fields.Field("NextButton", &CreateHeaderPanel::NextButton)
      .Field("HomeButton", &CreateHeaderPanel::HomeButton)
      .Field("HomeButtonGray", &CreateHeaderPanel::HomeButtonGray)
      .Field("UndoRedoPanel", &CreateHeaderPanel::UndoRedoPanel);
}

bool CreateHeaderPanel::IsActive() const { return GetObject().ActiveInHierarchy(); }

void CreateHeaderPanel::SetIsActive(bool active) { GetObject().SetActive(active); }

void CreateHeaderPanel::Show(bool showHome) {
  GetObject().SetActive(true);
  if (Engine::Object* home = HomeButton.Get()) home->SetActive(showHome);
  if (TessaryManager::GameMode() == GameMode::PaintByNumbers) {
    if (Engine::Object* next = NextButton.Get()) next->SetActive(false);
    if (IndexedColoringCreatePanel* panel = NumberPanel()) panel->ShowNextButton(false);
  }
}

void CreateHeaderPanel::ShowNextButtonFreePaint() {
  if (IndexedColoringCreatePanel* panel = NumberPanel()) panel->ShowNextButton(false);
  if (Engine::Object* next = NextButton.Get()) next->SetActive(true);
}

void CreateHeaderPanel::ShowNextButtonPaintByNumbers() {
  if (IndexedColoringCreatePanel* panel = NumberPanel()) panel->ShowNextButton(AllAreasFilled());
  if (Engine::Object* next = NextButton.Get()) next->SetActive(false);
}

void CreateHeaderPanel::ToggleUndoRedoPanel(bool active) {
  if (Engine::Object* panel = UndoRedoPanel.Get()) panel->SetActive(active);
}

}  // namespace Tessary
