/*
 * Brings a painting session to its running state, whether it is a new painting, an edit, a
 * reopened one or one resumed at start-up. New, reopened and resumed new paintings meet in
 * StartCreateProcess, while edits, resumed or not, go through StartEditingProcess. Both move the
 * state through SetState, which also stores it with a time stamp for the next launch. Storing
 * begins only after TryRecover has read what the previous run left, so recovery has to run before
 * the stored values can change.
 */
#include "game/plonket_create.h"

#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "data/settings/game_settings.h"
#include "engine/core/failure.h"
#include "engine/time/time.h"
#include "foundation/legacy/game_utils_dates.h"
#include "foundation/logging/null_guards.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/audio/audio_manager.h"
#include "game/collections/rock_collection_manager.h"
#include "game/tessary_manager.h"
#include "painting/modes/free_paint_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/plonket_rotator.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "services/app/tessary_analytics.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/create/indexed_coloring_progress_bar.h"
#include "ui/menu/rock_collection_menu.h"
#include "ui/play/play_area.h"
#include "ui/shell/plonket_ui.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;
using Kelvorin::SDK::KelvorinPrefs;

void PlonketCreate::Describe(Engine::Fields<PlonketCreate>& fields) {
  fields.Field("StateChanged", &PlonketCreate::StateChanged)
      .Field("PaintingStarted", &PlonketCreate::PaintingStarted)
      .Field("PaintingCompleteStarting", &PlonketCreate::PaintingCompleteStarting)
      .Field("PaintingCompleteFinished", &PlonketCreate::PaintingCompleteFinished)
      .Field("Cancelled", &PlonketCreate::Cancelled)
      .Operation("NextPressed", &PlonketCreate::NextPressed)
      .Operation("CancelCreate", &PlonketCreate::CancelCreate)
      .Operation("CancelCreateConfirm", &PlonketCreate::CancelCreateConfirm)
      .Operation("ReadyAnimationDone", &PlonketCreate::ReadyAnimationDone);
}

void PlonketCreate::Awake() { SingletonComponent::Awake(); }

CreateArea* PlonketCreate::CreateUI() { return TessaryUI::CurrentCreateArea(); }

IndexedColoringProgressBar* PlonketCreate::ProgressBar() {
  CreateArea* area = CreateUI();
  return area ? area->IndexedColoringProgressBar.Get() : nullptr;
}

// Returns a reference in both cases, so without settings it refers to a static default object that
// outlives the call.
const AudioClipsData& PlonketCreate::AudioSettings() {
  static const AudioClipsData defaults;
  return GameSettings::Current() ? GameSettings::Current()->GameAudioTriggers : defaults;
}

namespace {

RockCollectionMenu* Menu() {
  TessaryUI* ui = TessaryUI::Instance();
  return ui ? ui->RockCollectionMenu.Get() : nullptr;
}

void HideMenu() {
  if (RockCollectionMenu* menu = Menu()) menu->Hide();
}

void HidePlayControls() {
  if (TessaryUI* ui = TessaryUI::Instance(); ui && ui->Play) ui->Play->HideControlsPanel();
}

IndexedColoringCreatePanel* NumberPanel() {
  CreateArea* area = PlonketCreate::CreateUI();
  return area ? area->IndexedColoringCreatePanel.Get() : nullptr;
}

void ShowPalette() {
  CreateArea* area = PlonketCreate::CreateUI();
  if (ColorPalette* palette = area ? area->ColorPalette.Get() : nullptr) {
    // The header list is rebuilt first, without scrolling back: the opening centres the first colour's group.
    palette->Refresh(false);
    palette->SetIsActive(true);
  }
}

void MarkClean() {
  if (PlonketData* data = TessaryManager::CurrentData()) data->SetClean();
}

// Takes the raw stored number rather than a StateType, so a value outside the enum is simply
// refused: 20 and 30 pass, while 0, 50 or 7 do not.
bool IsPaintingState(int stored) {
  return stored == static_cast<int>(PlonketCreate::StateType::Paint) ||
         stored == static_cast<int>(PlonketCreate::StateType::PaintEdit);
}

}  // namespace

void PlonketCreate::SetState(StateType next) {
  // Assigned first because IsPainting below and State() inside the StateChanged listeners must
  // already see the new value.
  state_ = next;
  // Until recovery has been checked, a state change is only announced; writing it would overwrite
  // the stored state and time TryRecover still has to read.
  if (checkedRecovery_) {
    Platform::SettingsStore& store = KelvorinPrefs::Store();
    store.SetInt("CREATE_STATE_KEY", static_cast<int>(next));
    store.SetString("CREATE_TIME_KEY", GameUtils::DateToStr(Kelvorin::DateTime::UtcNow()));
    // Paint and PaintEdit keep the autosave; Ready and Off delete it, so a finished or abandoned
    // session is not resumed later.
    if (!IsPainting()) PlonketData::ClearAutosave();
  }
  StateChanged.Invoke(next);
}

void PlonketCreate::StartPaintingNewRock(const std::shared_ptr<RockData>& rock) {
  // Checked before anything is touched, so a null rock leaves the session as it was.
  if (!rock) throw Engine::NullError("attempting to paint a new rock with null metadata");
  // Read anew for each new painting; edits, reopening and recovery keep the value held before.
  diyFlowMode_ = Kelvorin::SDK::RemoteConfigHelper::GetInt("DIYFlowMode", 1);
  createStartTime_ = static_cast<float>(Engine::Time::RealTime());
  TessaryManager& manager = *ThrowIfNull(TessaryManager::Instance());
  manager.StartCreate();
  manager.InitializeRock(rock->PrefabId(), true);
  manager.RebuildRockInstance(RockRebuildOptions::UseFastPaint);
  // The animator is asked for after the rebuild, so that the scale is set on the rock just built.
  if (MeshAnimator* animator = TessaryManager::CurrentAnimator()) animator->ZeroScale();
  if (IndexedColoringProgressBar* bar = ProgressBar()) bar->ForceProgress(0);
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioSettings().OpenedNewRock);
  StartCreateProcess(TessaryManager::GameMode());
  TessaryAnalytics::SendCreateStart(rock->PrefabId());
  if (TessaryManager::IsTempFreePaint) FreePaintManager::HandleEditingStarted(static_cast<int>(StateType::Paint));
}

void PlonketCreate::StartCreateProcess(Tessary::GameMode mode) {
  // StateChanged therefore fires before the menu is hidden and the paint controls are up, whereas
  // PaintingStarted at the end fires once they are.
  SetState(StateType::Paint);
  HideMenu();
  MarkClean();
  ThrowIfNull(TessaryManager::Instance())->StartPaintMode();
  if (mode == Tessary::GameMode::PaintByNumbers) {
    if (IndexedColoringCreatePanel* panel = NumberPanel()) panel->Refresh();
  } else {
    ShowCreateHeader();
    ShowPalette();
  }
  HidePlayControls();
  PaintingStarted.Invoke(PaintingType::Create);
}

void PlonketCreate::StartEditingProcess() {
  // Clears away the previous session's UI and state first; run any later, it would undo the
  // PaintEdit state and controls set up below.
  OnFinalize(false);
  TessaryManager& manager = *ThrowIfNull(TessaryManager::Instance());
  manager.StartEdit();
  createStartTime_ = static_cast<float>(Engine::Time::RealTime());
  SetState(StateType::PaintEdit);
  if (PlonketRotator* rotator = TessaryManager::CurrentRotator()) rotator->GoToOrigin(0.1F);
  MarkClean();
  // The colour selection of the mode in force; an edit's header has no home button.
  if (TessaryManager::GameMode() == Tessary::GameMode::PaintByNumbers) {
    if (IndexedColoringCreatePanel* panel = NumberPanel()) panel->Refresh();
  } else {
    if (CreateHeaderPanel* header = PlonketUI::CreateHeaderPanel.Get()) header->Show(false);
    ShowPalette();
  }
  HideMenu();
  HidePlayControls();
  manager.StartPaintMode();
  TessaryAnalytics::SendEditStart();
  MeshPainter* painter = TessaryManager::CurrentPainter();
  // Taken before the player can paint, so it records how the edit began; without a painter it is
  // false.
  startedFullyPainted_ = painter && painter->IsFullyPainted(TessaryManager::GameMode());
  // An edit starts the bar at the share already painted, where a new painting starts it at 0.
  if (IndexedColoringProgressBar* bar = ProgressBar(); bar && painter)
    bar->ForceProgress(painter->GetColoredAreaPercentage());
  PaintingStarted.Invoke(PaintingType::Edit);
}

bool PlonketCreate::TryRecover() {
  Platform::Log::Info("### TRYING TO RECOVER APPLICATION ###");
  // The flag is set before SetState so that Off is really stored and the autosave cleared; the
  // next launch then finds no session to resume. It returns false so callers can end with it
  // directly.
  const auto endOff = [this] {
    checkedRecovery_ = true;
    SetState(StateType::Off);
    return false;
  };
  Platform::SettingsStore& store = KelvorinPrefs::Store();
  const int stored = store.GetInt("CREATE_STATE_KEY", 0);
  Kelvorin::DateTime time;
  try {
    // A missing time is thrown as a format error to share the handler for text that does not
    // parse.
    if (!store.HasKey("CREATE_TIME_KEY")) throw Engine::FormatError("missing");
    time = GameUtils::StrToDate(store.GetString("CREATE_TIME_KEY"));
  } catch (const std::exception&) {
    Platform::Log::Info("Invalid createTime. cannot try to recover.");
    return endOff();
  }
  // The age counts from the last state change, not the last brush stroke. With a stamp of 10:00
  // UTC, 14:59 still goes on, while 15:00 gives exactly 5 hours and ends here.
  if ((Kelvorin::DateTime::UtcNow() - time.ToUniversalTime()).TotalHours() >= 5) return endOff();
  if (!IsPaintingState(stored)) return endOff();

  // Set before resuming, so the SetState calls below store the state with a new time, and a second
  // interruption gets its own five hours.
  checkedRecovery_ = true;
  try {
    const std::shared_ptr<PlonketData> record = PlonketData::GetAutosave();
    // Leaves without SetState, unlike the other refusals: no StateChanged is raised, and the
    // stored state and time stay as they are.
    if (!record) return false;
    TessaryManager& manager = *ThrowIfNull(TessaryManager::Instance());
    // The rock built is the menu's selected one, so the record's rock is selected before it opens.
    manager.SelectRock(record->proto);
    manager.RebuildRockInstance(record, RockRebuildOptions::UseFastPaint);
    if (stored == static_cast<int>(StateType::Paint)) {
      // Goes to StartCreateProcess directly, so a resumed new painting plays no opening sound and
      // sends no create-start event.
      manager.StartCreate();
      StartCreateProcess(TessaryManager::GameMode());
    } else {
      StartEditingProcess();
    }
    // The header still needs setting here: paint by numbers has not shown it, and an edit in the
    // other mode has shown it without the home button.
    ShowCreateHeader();
    HidePlayControls();
    return true;
  } catch (const std::exception& error) {
    TessaryAnalytics::SendError("RecoverError", error.what());
    Platform::Log::Error(std::string("Cant recover Plonket: ") + error.what());
    // A rock may have been built before the failure, so it is disposed of before the state goes to
    // Off and start-up carries on without a session.
    if (TessaryManager* manager = TessaryManager::Instance()) manager->DisposeCurrentRock();
    return endOff();
  }
}

// Neither initialises nor rebuilds a rock, so the one to paint has to be in place already, unlike
// in StartPaintingNewRock.
void PlonketCreate::ReopenCreate() {
  Platform::Log::Info("ReopeningCreateArea");
  createStartTime_ = static_cast<float>(Engine::Time::RealTime());
  HidePlayControls();
  ThrowIfNull(TessaryManager::Instance())->StartCreate();
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(AudioSettings().OpenedNewRock);
  StartCreateProcess(TessaryManager::GameMode());
  const auto& selection = RockCollectionManager::CurrentSelection();
  // With no rock selected the event is still sent, with an empty id.
  TessaryAnalytics::SendCreateStart(selection && selection->Rock ? selection->Rock->PrefabId() : std::string());
}

void PlonketCreate::ReadyAnimationDone() {
  // The state check keeps an animation that ends late from finalizing a session started in the
  // meantime.
  if (state_ == StateType::Ready) OnFinalize(false);
}

void PlonketCreate::ShowCreateHeader() const {
  if (CreateHeaderPanel* header = PlonketUI::CreateHeaderPanel.Get()) header->Show(true);
}

}  // namespace Tessary
