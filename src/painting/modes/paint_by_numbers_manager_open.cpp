/*
 * Subscribes the paint-by-numbers mode to its events and decides how a chosen rock opens.
 * `Initialize` has to run first, since it routes the rock choice to `HandleRockSelected` and the
 * generated buttons to `RegisterButtons`. A rock without a saved painting starts a new session; a
 * saved one is loaded and rebuilt, then goes to the play view if fully painted or into an editing
 * session if not. `coloringMode` records which road was taken and is set before the painting
 * starts.
 */
#include <exception>

#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "foundation/logging/component_logging.h"
#include "foundation/logging/null_guards.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/audio/audio_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "game/collections/rock_selection.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/modes/paint_by_numbers_manager.h"
#include "painting/modes/painting_open_failure.h"
#include "painting/painter/mesh_painter.h"
#include "painting/rock/mesh_animator.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/play/play_area.h"
#include "ui/play/play_menu_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

using namespace Kelvorin::Extended::Common::Extensions;

namespace {

void HideCollectionMenu() {
  TessaryUI* ui = TessaryUI::Instance();
  if (RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr) menu->Hide();
}

}  // namespace

void PaintByNumbersManager::Initialize() {
  LogMessage(*this, "Initializing");
  if (IndexedColoringCreatePanel* panel = CreatePanel()) {
    panel->GeneratedButtons.RemoveAllListeners();
    panel->GeneratedButtons.AddListener(this, &PaintByNumbersManager::RegisterButtons);
  }
  TessaryUI* ui = TessaryUI::Instance();
  PlayArea* play = ui ? ui->Play.Get() : nullptr;
  if (PlayMenuPanel* menu = play ? play->PlayMenuPanel.Get() : nullptr) menu->SetEditButtonActive(false);
  if (RockCollectionManager* collections = RockCollectionManager::Instance()) {
    // Drops the free-paint manager's listener too, so that a choice reaches just the mode being
    // set up here.
    collections->RockSelected.RemoveAllListeners();
    collections->RockSelected.AddListener(this, &PaintByNumbersManager::HandleRockSelected);
  }
  // Every end of a session, whichever road it takes, takes the number buttons with it.
  if (PlonketCreate* session = PlonketCreate::Instance()) {
    // Only this component's listeners are removed, because the free-paint manager keeps its own on
    // the same event.
    session->StateChanged.RemoveListener(*this);
    session->StateChanged.AddListener(*this, [](PlonketCreate::StateType state) {
      if (state == PlonketCreate::StateType::Off)
        if (IndexedColoringCreatePanel* panel = CreatePanel()) panel->Dispose();
    });
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a listener of RockSelected, which passes the selection by value
void PaintByNumbersManager::HandleRockSelected(RockSelection selection) {
  LogMessage(*this, "StartingRockPainting: selection={0}", selection.Name());
  Kelvorin::SDK::KelvorinPrefs::Set<int>(std::string(PlonketLibrary::LAST_OPEN_KEY) + selection.Name(),
                                         PlonketLibrary::LAST_IS_PBN);
  const PlonketLibrary* library = PlonketLibrary::Instance();
  if (auto data = library ? library->GetPBNDataByName(selection.Name()) : nullptr) {
    // The second argument is looked up by the rock's name, not from `data`, so it can be true
    // while the saved painting is itself unfinished.
    ExistingRock(data, RockCreateState::CheckCreateDoneAtLeastOnce(selection.Name()));
    return;
  }
  coloringMode = Tessary::ColoringMode::New;
  NewRock(selection.Rock);
}

void PaintByNumbersManager::NewRock(const std::shared_ptr<RockData>& rock) {
  LogMessage(*this, "PaintingNewRock: name={0}", rock ? rock->PrefabId() : std::string());
  HideCollectionMenu();
  ThrowIfNull(PlonketCreate::Instance())->StartPaintingNewRock(rock);
}

// `data` must not be null: its id and name are logged before the try block.
void PaintByNumbersManager::ExistingRock(const std::shared_ptr<PlonketData>& data, bool createdOnce) {
  LogMessage(*this, "PaintingExistingRock: uuid={0}, name={1}", data->uuid, data->proto);
  try {
    // Loaded before the menu is hidden, so a painting that fails to load is reported without the
    // screen having changed.
    if (data->RequiresLoading()) data->Load();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBtnClick();
    HideCollectionMenu();
    TessaryManager& manager = *ThrowIfNull(TessaryManager::Instance());
    manager.RebuildRockInstance(data, RockRebuildOptions::UseFastPaint);
    MeshPainter& painter = *ThrowIfNull(Painter());
    // Asked only after the rebuild, because the answer comes from the painter of the rock on
    // screen.
    if (painter.IsFullyPainted(GameMode::PaintByNumbers)) {
      coloringMode = Tessary::ColoringMode::Repaint;
      manager.StartPaintingExistingRock(data, /*fromGallery=*/true, /*fromGift=*/false);
      return;
    }
    // Only the editing road shrinks the rock to nothing; a fully painted one has already returned
    // and keeps its scale for the play view.
    if (MeshAnimator* animator = TessaryManager::CurrentAnimator()) animator->ZeroScale();
    // An unfinished painting gives `RepaintContinue` (3) if the rock was completed at least once
    // before, else `Continue` (1). A fully painted one was set to `Repaint` (2) above, whatever
    // `createdOnce` says.
    coloringMode = createdOnce ? Tessary::ColoringMode::RepaintContinue : Tessary::ColoringMode::Continue;
    ThrowIfNull(PlonketCreate::Instance())->StartEditingProcess();
  } catch (const std::exception& error) {
    PaintingOpenFailure::Perform(data.get(), error);
  }
}

}  // namespace Tessary
