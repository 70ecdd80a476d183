/*
 * Sends a chosen rock down one of three roads and then follows the editing session through static
 * handlers. `Initialize` subscribes to the session, the play menu and the rock collection; a
 * choice leads to a new painting, the play view or a rebuilt unfinished painting. When the session
 * reports a painting state, `HandleEditingStarted` hooks the current painter's fills and the game
 * state, so that fills update the buttons and the next play view can replay the burst. The static
 * handlers look up the component, the UI and the painter afresh on each call and skip what is
 * null.
 */
#include "painting/modes/free_paint_manager.h"

#include <exception>
#include <string>

#include "data/library/plonket_library.h"
#include "data/library/rock_create_state.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "engine/scene/object.h"
#include "foundation/logging/component_logging.h"
#include "foundation/logging/null_guards.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/audio/vibration_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "game/collections/rock_selection.h"
#include "game/game_state.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/modes/painting_open_failure.h"
#include "painting/painter/mesh_painter.h"
#include "painting/rock/mesh_animator.h"
#include "ui/create/create_area.h"
#include "ui/create/create_done_experience_manager.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/play/play_area.h"
#include "ui/play/play_menu_panel.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

using namespace Kelvorin::Extended::Common::Extensions;

namespace {

// The create area's own header wins; the one `PlonketUI` holds is used when there is no create
// area or its handle is empty. Both can be missing, so callers test the result.
CreateHeaderPanel* Header() {
  CreateArea* create = TessaryUI::CurrentCreateArea();
  CreateHeaderPanel* header = create ? create->CreateHeaderPanel.Get() : nullptr;
  return header ? header : PlonketUI::CreateHeaderPanel.Get();
}

IndexedColoringCreatePanel* NumberPanel() {
  CreateArea* create = TessaryUI::CurrentCreateArea();
  return create ? create->IndexedColoringCreatePanel.Get() : nullptr;
}

void HideCollectionMenu() {
  TessaryUI* ui = TessaryUI::Instance();
  if (RockCollectionMenu* menu = ui ? ui->RockCollectionMenu.Get() : nullptr) menu->Hide();
}

PlayMenuPanel* PlayMenu() {
  TessaryUI* ui = TessaryUI::Instance();
  PlayArea* play = ui ? ui->Play.Get() : nullptr;
  return play ? play->PlayMenuPanel.Get() : nullptr;
}

// An empty handle is skipped, so callers need to check only the panel that owns the button.
void SetActive(const Engine::Handle<Engine::Object>& object, bool active) {
  if (Engine::Object* target = object.Get()) target->SetActive(active);
}

}  // namespace

void FreePaintManager::Describe(Engine::Fields<FreePaintManager>& fields) {
  fields.Operation("Initialize", &FreePaintManager::Initialize)
      .Operation("HandleEditRequested", &FreePaintManager::HandleEditRequested);
}

void FreePaintManager::Initialize() {
  LogMessage(*this, "Initializing");
  if (PlonketCreate* session = PlonketCreate::Instance()) {
    // Ours only: other listeners of the session stay, and switching modes back and forth adds nothing twice.
    session->StateChanged.RemoveListener(*this);
    // The state travels as an int, and `HandleEditingStarted` casts it back to the session's enum.
    session->StateChanged.AddListener(
        *this, [](PlonketCreate::StateType state) { HandleEditingStarted(static_cast<int>(state)); });
  }
  if (PlayMenuPanel* menu = PlayMenu()) {
    menu->SetEditButtonActive(true);
    menu->EditRequested.RemoveAllListeners();
    menu->EditRequested.AddListener(this, &FreePaintManager::HandleEditRequested);
  }
  if (RockCollectionManager* collections = RockCollectionManager::Instance()) {
    // Clears the other mode's subscription as well as an earlier one of this component. Without it
    // one choice of a rock would be opened by both managers.
    collections->RockSelected.RemoveAllListeners();
    collections->RockSelected.AddListener(this, &FreePaintManager::HandleRockSelected);
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a listener of RockSelected, which passes the selection by value
void FreePaintManager::HandleRockSelected(RockSelection selection) {
  LogMessage(*this, "HandlingRockSelected: selection={0}", selection.Name());
  HideCollectionMenu();
  // Written before any opening is tried, so the rock's last mode is recorded even if the painting
  // then fails to load.
  Kelvorin::SDK::KelvorinPrefs::Set<int>(std::string(PlonketLibrary::LAST_OPEN_KEY) + selection.Name(),
                                         PlonketLibrary::LAST_IS_FREE_PAINT);
  const PlonketLibrary* library = PlonketLibrary::Instance();
  // Without a library `data` stays null, which counts as having no painting. So null or a
  // paint-by-numbers painting gives a new rock, a finished free painting goes to the play view,
  // and what remains is reopened for editing.
  std::shared_ptr<PlonketData> data = library ? library->GetDataByName(selection.Name()) : nullptr;
  // A paint-by-numbers painting of the rock stays as it is; free paint starts one of its own.
  if (!data || data->isPBN)
    PaintNewRock(selection.Rock);
  else if (RockCreateState::CheckCreateDone(*data))
    RepaintExistingRock(std::move(data));
  else
    ReopenRockForEditing(data);
}

void FreePaintManager::PaintNewRock(const std::shared_ptr<RockData>& rock) {
  LogMessage(*this, "PaintingNewRock");
  ThrowIfNull(PlonketCreate::Instance())->StartPaintingNewRock(rock);
}

void FreePaintManager::RepaintExistingRock(std::shared_ptr<PlonketData> data) {
  LogMessage(*this, "RepaintingExistingRock");
  // The two flags are `fromGallery` and `fromGift`: the painting opens as one from the gallery,
  // not as a gift.
  ThrowIfNull(TessaryManager::Instance())->StartPaintingExistingRock(std::move(data), true, false);
}

// `data` must not be null, since its id is logged before the try block; `HandleRockSelected` has
// ruled that out by the time it calls this.
void FreePaintManager::ReopenRockForEditing(const std::shared_ptr<PlonketData>& data) {
  LogMessage(*this, "ReopeningRockForEditing: id={0}", data->uuid);
  try {
    // Loading sits inside the try block so that an unreadable file ends in `PaintingOpenFailure`
    // and does not throw into the selection event.
    if (data->RequiresLoading()) data->Load();
    ThrowIfNull(TessaryManager::Instance())->RebuildRockInstance(data, RockRebuildOptions::UseFastPaint);
    // Hidden until the session's intro shows it.
    if (MeshAnimator* animator = TessaryManager::CurrentAnimator()) animator->ZeroScale();
    ThrowIfNull(PlonketCreate::Instance())->StartEditingProcess();
    // The home button shows until a fill finds a coloured area. A painting reopened with 3
    // coloured areas therefore swaps it for the grey one at the first fill.
    if (CreateHeaderPanel* header = Header()) SetActive(header->HomeButton, true);
  } catch (const std::exception& error) {
    PaintingOpenFailure::Perform(data.get(), error);
  }
}

void FreePaintManager::HandleEditRequested() {
  LogMessage(*this, "HandlingEditRequested");
  ThrowIfNull(PlonketCreate::Instance())->StartEditingProcess();
}

// PaintEdit (30) shows the header's free-paint Next button and then subscribes; Paint (20) only
// subscribes. Other states, such as Off (0) or Ready (50), drop the fill listener and return.
void FreePaintManager::HandleEditingStarted(int sessionState) {
  using State = PlonketCreate::StateType;
  FreePaintManager* self = Instance();
  if (IndexedColoringCreatePanel* panel = NumberPanel()) panel->ShowNextButton(false);
  MeshPainter* painter = TessaryManager::CurrentPainter();
  const auto state = static_cast<State>(sessionState);
  if (state == State::PaintEdit) {
    if (CreateHeaderPanel* header = Header()) header->ShowNextButtonFreePaint();
  } else if (state != State::Paint) {
    // Only the fill listener goes when the session stops painting. The game-state listener has to
    // stay, because the play view that triggers the burst opens after the edit.
    if (painter && self) painter->FillingColor.RemoveListener(*self);
    return;
  }
  if (!self) return;
  if (TessaryManager* manager = TessaryManager::Instance()) {
    // Removing first keeps a single listener when an earlier session ended without reaching the
    // play view.
    manager->StateChanged.RemoveListener(*self);
    manager->StateChanged.AddListener(*self, [](GameState next) { HandlePlayStartedAfterEditing(next); });
  }
  if (!painter) return;
  painter->FillingColor.RemoveListener(*self);
  painter->FillingColor.AddListener(*self, [] { HandleColorRefill(); });
  // Seeds the once-per-session flag. A rock reopened with all its areas coloured starts at true,
  // so recolouring it does not vibrate; with one area still blank it starts at false.
  _playedVibration = painter->CheckAllAreasFilled();
}

void FreePaintManager::HandleColorRefill() {
  if (TessaryManager::GameMode() == GameMode::PaintByNumbers) return;
  MeshPainter* painter = TessaryManager::CurrentPainter();
  if (!painter) return;
  // The count excludes the fill now being made. On a blank rock the first fill sees 0, so home
  // stays and Next stays hidden; the second sees 1, which brings the grey home button and Next.
  const int count = painter->GetColoredAreaCount();
  if (CreateHeaderPanel* header = Header()) {
    SetActive(header->HomeButton, count == 0);
    SetActive(header->HomeButtonGray, count > 0);
  }
  if (IndexedColoringCreatePanel* panel = NumberPanel()) panel->ShowNextButton(count > 0);
  CreateDoneExperienceManager* experience = CreateDoneExperienceManager::Instance();
  const PlonketData* data = TessaryManager::CurrentData();
  // The vibration is tied to the celebration: if the experience cannot activate for this rock,
  // neither happens. `_playedVibration` limits only the vibration; whether the trigger may repeat
  // is left to `CheckCanActivateForRock`.
  if (painter->CheckAllAreasFilled() && experience && data && experience->CheckCanActivateForRock(*data)) {
    experience->TriggerExperience("CreateDoneNoIdle");
    PlayAllPaintedVibration();
  }
}

void FreePaintManager::PlayAllPaintedVibration() {
  const MeshPainter* painter = TessaryManager::CurrentPainter();
  if (_playedVibration || !painter || !painter->CheckAllAreasFilled()) return;
  _playedVibration = true;
  VibrationManager::PlayRockPaintedCompletely();
}

void FreePaintManager::HandlePlayStartedAfterEditing(GameState state) {
  if (state != GameState::Play) return;
  // Unsubscribes before looking at the painter, so the first play view uses up the listener even
  // when the rock is not fully painted.
  if (TessaryManager* manager = TessaryManager::Instance(); manager && Instance())
    manager->StateChanged.RemoveListener(*Instance());
  if (MeshPainter* painter = TessaryManager::CurrentPainter(); painter && painter->IsFullyPainted(GameMode::FreePaint))
    painter->PaintBurst(true);
}

}  // namespace Tessary
