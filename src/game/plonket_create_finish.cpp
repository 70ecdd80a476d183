/*
 * Completes a painting session, with separate paths for a new painting and for an edit of an
 * existing one. NextPressed picks the path from the session state. Both paths hide the rock, offer
 * an ad and continue either in its callback or directly, so the closing steps sit in methods of
 * their own, CompletePaintAfterAd and CompleteEdit. Those put the game into play mode, end the
 * session through OnFinalize and tell listeners that completion has finished.
 */
#include "ads/ad_manager.h"
#include "data/library/rock_create_state.h"
#include "data/paintings/plonket_data.h"
#include "data/rocks/rock_data.h"
#include "data/rocks/themed_rock_collection.h"
#include "foundation/logging/null_guards.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "game/collections/rock_collection_manager.h"
#include "game/notifications/notif_helper.h"
#include "game/plonket_create.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/plonket_rotator.h"
#include "platform/log.h"
#include "services/app/app_manager_analytics.h"
#include "services/app/tessary_analytics.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/create/create_done_experience_manager.h"
#include "ui/create/create_header_panel.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/create/undo_redo_panel.h"
#include "ui/play/play_area.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {

using Kelvorin::Extended::Common::Extensions::ThrowIfNull;
using Kelvorin::SDK::KelvorinPrefs;

namespace {

void StopCelebration() {
  if (CreateDoneExperienceManager* celebration = CreateDoneExperienceManager::Instance()) celebration->StopAnimation();
}

void ToggleRockMesh(bool visible) {
  if (MeshAnimator* animator = TessaryManager::CurrentAnimator()) animator->ToggleVisible(visible);
}

void RotateHome() {
  if (PlonketRotator* rotator = TessaryManager::CurrentRotator()) rotator->GoToOrigin(0.1F);
}

void ResetRockAnimation() {
  if (MeshAnimator* animator = TessaryManager::CurrentAnimator()) animator->ResetAnimation();
}

// Taken from the collection menu's selection, not from the current painting. Null when nothing is
// selected, so callers test it before use.
std::shared_ptr<RockData> SelectedRock() {
  const auto& selection = RockCollectionManager::CurrentSelection();
  return selection ? selection->Rock : nullptr;
}

}  // namespace

void PlonketCreate::NextPressed() {
  StopCelebration();
  if (MeshPainter* painter = TessaryManager::CurrentPainter()) painter->PerformFastPaint();
  // An edit runs as a routine because it waits a frame between saving and the ad. In a state other
  // than these two, the press completes nothing.
  if (state_ == StateType::PaintEdit)
    StartRoutine(CompletePaintEditing());
  else if (state_ == StateType::Paint)
    PaintDone();
}

void PlonketCreate::PaintDone() {
  // Counts completions that come from the Paint state; edits leave the number alone. With nothing
  // stored yet, the default 0 makes the first one 1.
  KelvorinPrefs::Set<int>("TotalRocksCreated", KelvorinPrefs::GetOrCreate<int>("TotalRocksCreated", 0) + 1);
  PlonketUI::BusyPanelShow(true);
  // In paint by numbers the mode manager saved the painting when its last number was completed.
  if (TessaryManager::GameMode() == Tessary::GameMode::FreePaint) SaveRockAfterCreate();
  ToggleRockMesh(false);
  // The callback can run after this object is gone, so it holds a handle that it can test instead
  // of using this directly.
  const Engine::Handle<PlonketCreate> self(this);
  // Without an ad manager, or when ShowIfAvailable returns false, completion runs right here.
  // Otherwise it is left to the callback, and the busy panel stays up until CompletePaintAfterAd
  // hides it.
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->ShowIfAvailable(AdFlow::CreateDone, [self] {
        if (self) self->CompletePaintAfterAd(true);
      }))
    CompletePaintAfterAd(false);
}

// False means either that there is no current painting or that the write failed. The callers in
// this class do not branch on it, so their later steps run in both cases.
bool PlonketCreate::SaveCurrentPainting() {
  PlonketData* data = TessaryManager::CurrentData();
  if (!data) return false;
  // A failed write is reported by the save; the painting stays dirty so that the next save tries again.
  const bool written = data->Save(false, true, false);
  if (written) data->SetClean();
  return written;
}

void PlonketCreate::SaveRockAfterCreate() {
  TessaryManager* manager = TessaryManager::Instance();
  if (manager) manager->SetLastCreated(false);
  // Cleared ahead of the save, so that the painting is saved without its old label.
  if (PlonketData* data = TessaryManager::CurrentData()) data->label.clear();
  SaveCurrentPainting();
  if (manager) manager->RememberAsLast();
  SaveIcon();
  const std::shared_ptr<RockData> rock = SelectedRock();
  // The steps above tolerate a missing painting, but SetCreateDone takes references, so both the
  // rock and the data must exist here.
  if (rock && TessaryManager::CurrentData()) RockCreateState::SetCreateDone(*rock, *TessaryManager::CurrentData());
  TessaryAnalytics::SendCreateDone(createStartTime_);
  CompletedAllRocksCheck();
}

void PlonketCreate::CompletedAllRocksCheck() const {
  const RockCollectionManager* collections = RockCollectionManager::Instance();
  // An empty list would fall straight through the loop and count as everything completed, so it is
  // turned away first.
  if (!collections || collections->Collections().empty()) return;
  // A single collection below the limit ends the check. Progress of 1.0 and 0.9995 reports the
  // event, while 1.0 and 0.99 does not; the small tolerance lets a float just under 1 count as
  // complete.
  for (const auto& collection : collections->Collections())
    if (collection->GetCompleteProgress() < 0.999F) return;
  Components::Managers::AppManagerAnalytics::AnalyticsEvent("CompletedAllRocks");
}

void PlonketCreate::SaveIcon() {
  PlonketData* data = TessaryManager::CurrentData();
  if (!data) return;
  data->SaveIcon();
  // The icon is loaded again between saving it and reading Icon(), so the selected rock is given
  // the icon as it stands after this save.
  data->LoadIcon();
  if (const std::shared_ptr<RockData> rock = SelectedRock()) rock->SetPaintedIcon(data->Icon());
}

void PlonketCreate::CompletePaintAfterAd(bool shownAd) {
  Platform::Log::Info(std::string("CompletingPaintAfterAd: shownAd=") + (shownAd ? "True" : "False"));
  PaintingCompleteStarting.Invoke(PaintingType::Create);
  PlonketUI::BusyPanelHide();
  HideCreateControls();
  RotateHome();
  DisposeNumberButtons();
  TessaryManager& manager = *ThrowIfNull(TessaryManager::Instance());
  // Switches the painter off before the session becomes Ready. StartPlayMode further down sets the
  // same switches again, and also changes the game state and shows the play menu.
  manager.SoftPlayMode(true);
  SetState(StateType::Ready);
  ResetRockAnimation();
  // The routine does its work on the next frame, when the rest of this method has run. The
  // celebration therefore starts after StartPlayMode has reset the animator's triggers.
  StartRoutine(AfterCompletionFrame());
  NotifHelper::RequestAllPermissionsForStage(Services::RequestStage::CreateDone);
  PaintingCompleteFinished.Invoke(PaintingType::Create);
  manager.StartPlayMode(PlayMenuMode::ContinuePanel);
  if (TessaryManager::GameMode() == Tessary::GameMode::FreePaint)
    Components::Managers::AppManagerAnalytics::AnalyticsEvent("CreateDoneFreePaint");
  // Moves the session from Ready to Off, so Ready lasts no longer than this call. It comes after
  // StartPlayMode, and true keeps the ready panel untouched.
  OnFinalize(true);
  CompletedAllRocksCheck();
}

Engine::Routine PlonketCreate::AfterCompletionFrame() {
  co_await Engine::WaitForNextFrame{};
  CreateDoneExperienceManager* celebration = CreateDoneExperienceManager::Instance();
  const PlonketData* data = TessaryManager::CurrentData();
  if (celebration && data && celebration->CheckCanActivateForRock(*data))
    celebration->TriggerExperience("CreateDonePop");
  else if (MeshAnimator* animator = TessaryManager::CurrentAnimator())
    animator->AfterCreateOrEdit();
  // PaintDone hid the mesh. It returns once the celebration or the animator's own ending has been
  // started, and also when neither is available.
  ToggleRockMesh(true);
}

Engine::Routine PlonketCreate::CompletePaintEditing() {
  Platform::Log::Info("CompletingRockPaintingProcess");
  PlonketUI::BusyPanelShow(false);
  DisposeNumberButtons();
  // Saved before the wait and the ad, so a successful write already holds the edit if the
  // application is closed during either.
  SaveCurrentPainting();
  SaveIcon();
  co_await Engine::WaitForNextFrame{};
  if (TessaryManager* manager = TessaryManager::Instance()) manager->RememberAsLast();
  ResetRockAnimation();
  ToggleRockMesh(false);
  Platform::Log::Info("CompletingRockEditingProcessAfterAd");
  const Engine::Handle<PlonketCreate> self(this);
  AdManager* ads = AdManager::Instance();
  if (!ads || !ads->ShowIfAvailable(AdFlow::EditDone, [self] {
        if (self) self->CompleteEdit();
      }))
    CompleteEdit();
  // Does not wait for the ad: when the callback is to finish the edit, this can be sent before
  // CompleteEdit has run.
  TessaryAnalytics::SendEditDone(createStartTime_);
}

void PlonketCreate::CompleteEdit() {
  Platform::Log::Info("CompletingRockEditingProcess");
  PaintingCompleteStarting.Invoke(PaintingType::Edit);
  ToggleRockMesh(true);
  if (MeshAnimator* animator = TessaryManager::CurrentAnimator()) animator->AfterCreateOrEdit();
  TessaryManager& manager = *ThrowIfNull(TessaryManager::Instance());
  manager.GoToOrigin(true);
  manager.Freeze(true);

  const PlonketData* data = TessaryManager::CurrentData();
  const MeshPainter* painter = TessaryManager::CurrentPainter();
  // The share panel is the usual end of an edit, and the continue panel marks a first completion.
  // In paint by numbers that means full now but not at the start: false then true gives
  // ContinuePanel, while true then true, or still unfinished, gives SharePanel. In free paint it
  // means that CheckCreateDone does not hold yet.
  PlayMenuMode mode = PlayMenuMode::SharePanel;
  if (TessaryManager::GameMode() == Tessary::GameMode::PaintByNumbers) {
    const bool fullyNow = painter && painter->IsFullyPainted(Tessary::GameMode::PaintByNumbers);
    if (fullyNow && !startedFullyPainted_) mode = PlayMenuMode::ContinuePanel;
  } else if (!data || !RockCreateState::CheckCreateDone(*data)) {
    mode = PlayMenuMode::ContinuePanel;
  }
  const std::shared_ptr<RockData> rock = SelectedRock();
  if (rock && RockCreateState::CheckCreateDoneAtLeastOnce(rock->PrefabId()))
    TessaryAnalytics::SendCreateDone(createStartTime_);
  // Must stay below the choice of mode, which asks CheckCreateDone about the painting as it was
  // before this call marks it.
  if (rock && data) RockCreateState::SetCreateDone(*rock, *data);
  manager.StartPlayMode(mode);
  PlonketUI::BusyPanelHide();
  OnFinalize(false);
  // Raised here with the session already Off, whereas CompletePaintAfterAd raises it while the
  // session is still Ready. Listeners that read the session state see that difference.
  PaintingCompleteFinished.Invoke(PaintingType::Edit);
}

}  // namespace Tessary
