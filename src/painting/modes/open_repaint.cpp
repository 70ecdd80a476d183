/*
 * Deletes the current painting and restarts its rock in one pass, skipping UI parts that are
 * missing but requiring a session through `ThrowIfNull`.
 */
#include "painting/modes/open_repaint.h"

#include <memory>

#include "data/paintings/plonket_data.h"
#include "foundation/logging/null_guards.h"
#include "game/collections/rock_collection_manager.h"
#include "game/collections/rock_selection.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "platform/log.h"
#include "ui/create/create_area.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/menu/collection_rock_button.h"
#include "ui/play/play_area.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

void OpenRepaint::Perform() {
  Platform::Log::Info("HandlingRepaintRequest");
  TessaryUI* ui = TessaryUI::Instance();
  if (PlayArea* play = ui ? ui->Play.Get() : nullptr) play->HideControlsPanel();
  // The painting leaves the library with its file and icon, and takes its rock off the screen.
  if (std::shared_ptr<PlonketData> data = TessaryManager::CurrentDataShared()) data->Delete(false, true, false);
  // Both the selection and its button can be absent, for instance when the button's handle is
  // empty; the icon is then left alone and the repaint goes on.
  const auto& selection = RockCollectionManager::CurrentSelection();
  if (selection)
    if (CollectionRockButton* button = selection->Button.Get()) button->ActivateDefaultIcon();
  RockCollectionManager* collections = RockCollectionManager::Instance();
  // The rock comes from the collection and not from the painting just deleted, so the deletion
  // does not affect which rock starts. Without a collection manager a null rock is passed on.
  std::shared_ptr<RockData> rock = collections ? collections->CurrentRock() : nullptr;
  Kelvorin::Extended::Common::Extensions::ThrowIfNull(PlonketCreate::Instance())->StartPaintingNewRock(rock);
  CreateArea* create = TessaryUI::CurrentCreateArea();
  if (IndexedColoringCreatePanel* panel = create ? create->IndexedColoringCreatePanel.Get() : nullptr)
    panel->ShowNextButton(false);
}

}  // namespace Tessary
