/*
 * Plays the end-of-painting celebration and limits it to one per cycle through a single flag,
 * `WasActivatedInFrame`. TriggerExperience tests the flag, Celebrate sets it, and ResetExperience
 * clears it when the play menu asks to continue, repaint or go to the next rock. Despite its name
 * the flag lasts across frames until such a reset.
 */
#include "ui/create/create_done_experience_manager.h"

#include "data/library/rock_create_state.h"
#include "data/settings/game_settings.h"
#include "engine/routines/routine.h"
#include "foundation/legacy/game_utils_search.h"
#include "game/audio/audio_manager.h"
#include "game/tessary_manager.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/mesh_pinch_pan.h"
#include "painting/rock/plonket_rotator.h"
#include "ui/play/play_area.h"
#include "ui/play/play_menu_panel.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

void CreateDoneExperienceManager::Describe(Engine::Fields<CreateDoneExperienceManager>& fields) {
  fields.Field("EndOfLevelExp", &CreateDoneExperienceManager::EndOfLevelExp)
      .Operation("StopAnimation", &CreateDoneExperienceManager::StopAnimation)
      .Operation("ResetExperience", &CreateDoneExperienceManager::ResetExperience);
}

void CreateDoneExperienceManager::Awake() {
  SingletonComponent::Awake();
  // The search runs only when the field was not already bound.
  if (!EndOfLevelExp) EndOfLevelExp = GameUtils::DeepChild(GetObject(), "EndOfLevelExp");
  if (Engine::Object* effect = EndOfLevelExp.Get()) effect->SetActive(false);
}

void CreateDoneExperienceManager::Start() {
  TessaryUI* ui = TessaryUI::Instance();
  PlayArea* play = ui ? ui->Play.Get() : nullptr;
  PlayMenuPanel* menu = play ? play->PlayMenuPanel.Get() : nullptr;
  if (!menu) return;
  menu->ContinueRequested.AddListener(this, &CreateDoneExperienceManager::ResetExperience);
  menu->RepaintRequested.AddListener(this, &CreateDoneExperienceManager::ResetExperience);
  // This request carries a rock, which ResetExperience does not take, so a lambda drops it.
  menu->NextRockRequested.AddListener(*this, [this](const std::shared_ptr<RockData>&) { ResetExperience(); });
}

// Only reads the flag. In free paint a handle still comes back, but its routine ends at once and
// leaves the cycle unused.
std::optional<Engine::RoutineHandle> CreateDoneExperienceManager::TriggerExperience(std::string triggerName) {
  if (WasActivatedInFrame) return std::nullopt;
  return StartRoutine(Celebrate(std::move(triggerName)));
}

bool CreateDoneExperienceManager::CheckCanActivateForRock(const PlonketData& painting) const {
  return !WasActivatedInFrame && !RockCreateState::CheckCreateDone(painting);
}

void CreateDoneExperienceManager::StopAnimation() {
  if (Engine::Object* effect = EndOfLevelExp.Get()) effect->SetActive(false);
}

void CreateDoneExperienceManager::ResetExperience() {
  WasActivatedInFrame = false;
  StopAnimation();
}

Engine::Routine CreateDoneExperienceManager::Celebrate(std::string triggerName) {
  // Has to precede the flag, so that free paint does not use up the cycle.
  if (TessaryManager::GameMode() == GameMode::FreePaint) co_return;
  WasActivatedInFrame = true;
  if (Engine::Object* effect = EndOfLevelExp.Get()) effect->SetActive(true);
  if (AudioManager* audio = AudioManager::Instance())
    if (const GameSettings* settings = GameSettings::Current()) audio->Play(settings->GameAudioTriggers.PaintedNewRock);
  // The rock and animator are held as handles taken before the wait, so the steps after it act on
  // the same objects, or are skipped if these were destroyed, even when the current rock has
  // changed.
  const Engine::Handle<Engine::Object> rock = TessaryManager::CurrentRock();
  const Engine::Handle<MeshAnimator> animator = TessaryManager::CurrentAnimator();
  if (Engine::Object* root = rock.Get())
    if (auto* rotator = root->GetComponentInChildren<PlonketRotator>()) rotator->GoToOrigin(0.5F);
  co_await Engine::WaitForNextFrame{};
  // A zoomed view is eased back to its origin over 0.85 s; an unzoomed one needs no move.
  if (const MeshPinchPan* zoom = TessaryManager::CurrentZoomPan(); zoom && zoom->IsZoomed())
    if (MeshAnimator* moving = animator.Get())
      moving->GoToOrigin(0.85F, 0, Kelvorin::Extended::Common::Utilities::EaseFunc::SineEaseOut);
  if (MeshAnimator* moving = animator.Get()) moving->SetTrigger(triggerName);
  // Keeps the routine running for a second after the trigger, so code that waits on the handle
  // resumes later. The effect stays visible until StopAnimation or ResetExperience.
  co_await Engine::WaitForSeconds{1.0F};
}

}  // namespace Tessary
