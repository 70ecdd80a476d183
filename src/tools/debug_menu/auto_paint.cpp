/*
 * Paints the current rock without a player, in a routine on an object of its own, so that the work
 * spreads over frames. `ColorAreas::Perform` replaces the previous runner and picks the new one by
 * game mode; creating a runner starts its `PaintCR`. Both routines ask for the current painter
 * again after each wait, since the painting can end meanwhile.
 */
#include "tools/debug_menu/auto_paint.h"

#include "engine/scene/object.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/modes/free_paint_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/painter/mesh_painter.h"
#include "ui/create/create_area.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_color_button.h"
#include "ui/create/indexed_coloring_create_panel.h"

namespace Tessary {

Engine::Routine FreePaintAutoPaint::PaintCR() {
  co_await Engine::WaitForNextFrame{};
  MeshPainter* painter = TessaryManager::CurrentPainter();
  if (!painter) co_return;
  // A copy: painting may rebuild the painter's lists.
  const std::vector<IndexedColor> colors = painter->IndexedColors();
  for (const IndexedColor& color : colors) {
    co_await Engine::WaitForSeconds{Delay};
    // Without a painter the colour is skipped but the loop runs on, so the refill check and the
    // next button still follow.
    if (MeshPainter* current = TessaryManager::CurrentPainter()) current->ForcePaintIndexedColor(color);
  }
  FreePaintManager::HandleColorRefill();
  if (CreateArea* create = PlonketCreate::CreateUI())
    if (CreateHeaderPanel* header = create->CreateHeaderPanel.Get()) header->ShowNextButtonFreePaint();
}

Engine::Routine PaintByNumbersAutoPaint::PaintCR() {
  MeshPainter* painter = TessaryManager::CurrentPainter();
  IndexedColoringCreatePanel* panel = PaintByNumbersManager::CreatePanel();
  if (painter && panel) {
    // A copy: completing a number takes its button out of the panel's list.
    const IndexedColoringCreatePanel::ButtonList buttons = panel->Buttons();
    for (const auto& handle : buttons) {
      IndexedColorButton* button = handle.Get();
      if (!button || !button->IsEnabled()) continue;
      // Read before the wait, because the button may be gone once it ends.
      const int index = button->Index();
      button->ForceSelection();
      co_await Engine::WaitForSeconds{Delay};
      MeshPainter* current = TessaryManager::CurrentPainter();
      if (!current) co_return;
      current->ClearIndexedColorAllUnpainted();
      // The index came from the panel, so it is checked against the painter's present list: with 8
      // colours, 0 to 7 pass.
      if (index >= 0 && index < static_cast<int>(current->IndexedColors().size()))
        current->ForcePaintIndexedColor(current->IndexedColors()[index]);
    }
    if (MeshPainter* current = TessaryManager::CurrentPainter()) current->ForcePaint(nullptr);
  }
  Engine::Object::Destroy(GetObject());
}

void ColorAreas::Perform(float delay) {
  // Comes before the checks, so a call outside a painting session still removes the running
  // auto-paint.
  if (Engine::Component* previous = _runner.Get()) Engine::Object::Destroy(previous->GetObject());
  _runner = nullptr;
  const PlonketCreate* session = PlonketCreate::Instance();
  if (!TessaryManager::Instance() || !TessaryManager::IsGameModeDetermined || !session ||
      session->State() == PlonketCreate::StateType::Off)
    return;
  if (TessaryManager::GameMode() == GameMode::PaintByNumbers)
    _runner = &PaintByNumbersAutoPaint::New(delay);
  else
    _runner = &FreePaintAutoPaint::New(delay);
}

}  // namespace Tessary
