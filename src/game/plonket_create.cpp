#include "game/plonket_create.h"

#include "data/settings/game_settings.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

void PlonketCreate::Describe(Engine::Fields<PlonketCreate>& fields) {
  fields.Field("StateChanged", &PlonketCreate::StateChanged)
      .Field("PaintingStarted", &PlonketCreate::PaintingStarted)
      .Field("PaintingCompleteStarting", &PlonketCreate::PaintingCompleteStarting)
      .Field("PaintingCompleteFinished", &PlonketCreate::PaintingCompleteFinished)
      .Field("Cancelled", &PlonketCreate::Cancelled)
      .Operation("NextPressed", &PlonketCreate::NextPressed)
      .Operation("CancelCreate", &PlonketCreate::CancelCreate)
      .Operation("CancelCreateConfirm", &PlonketCreate::CancelCreateConfirm);
}

void PlonketCreate::Awake() { SingletonComponent::Awake(); }

CreateArea* PlonketCreate::CreateUI() { return nullptr; }
IndexedColoringProgressBar* PlonketCreate::ProgressBar() { return nullptr; }
const AudioClipsData& PlonketCreate::AudioSettings() {
  static const AudioClipsData defaults;
  return GameSettings::Current() ? GameSettings::Current()->GameAudioTriggers : defaults;
}

void PlonketCreate::SetState(StateType next) {
  state_ = next;
  StateChanged.Invoke(next);
}

void PlonketCreate::StartPaintingNewRock(std::shared_ptr<RockData>) {}
void PlonketCreate::StartCreateProcess(Tessary::GameMode) { SetState(StateType::Paint); }
void PlonketCreate::StartEditingProcess() { SetState(StateType::PaintEdit); }
bool PlonketCreate::TryRecover() {
  checkedRecovery_ = true;
  return false;
}
void PlonketCreate::ReopenCreate() {}
void PlonketCreate::ReadyAnimationDone() {
  if (state_ == StateType::Ready) OnFinalize(false);
}

}  // namespace Tessary
