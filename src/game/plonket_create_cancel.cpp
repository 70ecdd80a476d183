/*
 * Ends a painting session that the player abandons, asking first when something has been painted.
 * CancelCreate either opens the pop-up or goes straight to CancelCreateConfirm, which keeps or
 * deletes the painting, disposes the rock and moves on to a menu. The teardown methods below it
 * are shared with the completion of a painting, so a change to them affects both ways of ending a
 * session.
 */
#include "data/library/plonket_library.h"
#include "data/paintings/plonket_data.h"
#include "engine/scene/enum_names.h"
#include "foundation/logging/null_guards.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "services/app/tessary_analytics.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/create_ready_panel.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/create/undo_redo_panel.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;
using Kelvorin::SDK::KelvorinPrefs;

void PlonketCreate::CancelCreate() {
  const MeshPainter* painter = TessaryManager::CurrentPainter();
  Engine::Object* popup = PlonketUI::CreateCancelPopup.Get();
  // The question protects painted work. With 0 areas or no painter there is nothing to ask about,
  // and without a pop-up no way to ask, so the cancel goes through at once. With 3 areas and a
  // pop-up, the session stays open until the player answers.
  if (!painter || painter->GetColoredAreaCount() <= 0 || !popup) {
    CancelCreateConfirm();
    return;
  }
  popup->SetActive(true);
}

void PlonketCreate::CancelCreateConfirm() {
  KelvorinPrefs::Set<int>("TotalRocksCreateCancels", KelvorinPrefs::GetOrCreate<int>("TotalRocksCreateCancels", 0) + 1);
  TessaryAnalytics::SendCreateCancel(Engine::EnumName(state_));
  const MeshPainter* painter = TessaryManager::CurrentPainter();
  // Read before DisposeCurrentRock, because the count decides between deleting and saving and is
  // later handed to the Cancelled listeners.
  const int count = painter ? painter->GetColoredAreaCount() : 0;
  if (const std::shared_ptr<PlonketData> data = TessaryManager::CurrentDataShared()) {
    if (count <= 0) {
      // The shared pointer in data keeps the painting alive after the library has let go of it, so
      // Delete still has an object to work on.
      if (PlonketLibrary* library = PlonketLibrary::Instance()) library->Remove(data);
      data->Delete(false, true, false);
    } else {
      SaveCurrentPainting();
      SaveIcon();
    }
  }
  TessaryManager& manager = *ThrowIfNull(TessaryManager::Instance());
  manager.DisposeCurrentRock();
  DisposeNumberButtons();
  OnFinalize(false);
  Cancelled.Invoke(count);
  if (Kelvorin::SDK::RemoteConfigHelper::GetBool("AdIgnoreCancels", false))
    manager.ShowMainMenu(false);
  else
    manager.ShowTabsFromPlay();
}

// A cancel and a finished edit pass false, which switches the ready panel off. The completion of a
// new painting passes true and leaves that panel as it is.
void PlonketCreate::OnFinalize(bool keepReady) {
  SetState(StateType::Off);
  HideCreateControls();
  // Every session end takes the number buttons, so that the next rock starts with none and no number selected.
  DisposeNumberButtons();
  if (!keepReady)
    if (CreateReadyPanel* ready = PlonketUI::CreateReadyPanel.Get()) ready->SetIsActive(false);
}

void PlonketCreate::HideCreateControls() {
  CreateArea* area = CreateUI();
  if (ColorPalette* palette = area ? area->ColorPalette.Get() : nullptr) palette->SetIsActive(false);
  if (UndoRedoPanel* undoRedo = PlonketUI::UndoRedoPanel.Get()) undoRedo->SetIsActive(false);
  if (CreateHeaderPanel* header = PlonketUI::CreateHeaderPanel.Get()) header->SetIsActive(false);
}

void PlonketCreate::DisposeNumberButtons() {
  CreateArea* area = CreateUI();
  if (IndexedColoringCreatePanel* panel = area ? area->IndexedColoringCreatePanel.Get() : nullptr) panel->Dispose();
}

}  // namespace Tessary
