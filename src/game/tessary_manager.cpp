#include "game/tessary_manager.h"

#include "data/paintings/plonket_data.h"
#include "data/settings/game_settings.h"
#include "engine/assets/assets.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "painting/painter/mesh_painter.h"
#include "painting/rock/mesh_animator.h"
#include "painting/rock/mesh_pinch_pan.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/legacy/daily_reward_box.h"

namespace Tessary {

void TessaryManager::Describe(Engine::Fields<TessaryManager>& fields) {
  fields.Field("Settings", &TessaryManager::Settings)
      .Field("StateChanged", &TessaryManager::StateChanged)
      .Field("UserPaintedArea", &TessaryManager::UserPaintedArea);
}

void TessaryManager::Awake() {
  SingletonComponent::Awake();
  if (Settings) GameSettings::SetCurrent(Settings);
  if (Engine::Transform* box = GameUtils::DeepChild(GetObject().GetTransform(), "DailyRewardBox")) {
    RewardBox = box->GetObject().GetComponent<DailyRewardBox>();
    box->GetObject().SetActive(false);
  }
}

void TessaryManager::OnDestroy() {
  if (MeshPainter* painter = CurrentPainter())
    painter->PaintHitProcessed.RemoveListener(this, &TessaryManager::RelayPaintHit);
}

void TessaryManager::SetState(GameState state) {
  state_ = state;
  StateChanged.Invoke(state);
}

GameMode TessaryManager::GameMode() { return gameMode_; }

void TessaryManager::SetGameMode(Tessary::GameMode mode) { gameMode_ = mode; }

void TessaryManager::SetDefaultGameMode() {
  using Kelvorin::SDK::KelvorinPrefs;
  if (!KelvorinPrefs::Contains("GameMode"))
    KelvorinPrefs::Set<int>("GameMode", Kelvorin::SDK::RemoteConfigHelper::GetInt("GameMode", 1));
  gameMode_ =
      KelvorinPrefs::Get<int>("GameMode") == 1 ? Tessary::GameMode::PaintByNumbers : Tessary::GameMode::FreePaint;
}

void TessaryManager::SetAndInitGameMode(Tessary::GameMode mode) { gameMode_ = mode; }

Engine::Handle<Engine::Object> TessaryManager::CurrentRock() { return currentRock_; }

PlonketData* TessaryManager::CurrentData() { return currentRock_ ? currentData_.get() : nullptr; }

MeshPainter* TessaryManager::CurrentPainter() {
  return currentRock_ ? currentRock_->GetComponent<MeshPainter>() : nullptr;
}

MeshAnimator* TessaryManager::CurrentAnimator() {
  return currentRock_ ? currentRock_->GetComponent<MeshAnimator>() : nullptr;
}

MeshPinchPan* TessaryManager::CurrentZoomPan() {
  return currentRock_ ? currentRock_->GetComponent<MeshPinchPan>() : nullptr;
}

void TessaryManager::SetCurrentRock(Engine::Object* rock, std::shared_ptr<PlonketData> data) {
  TessaryManager* manager = Instance();
  if (manager && CurrentPainter())
    CurrentPainter()->PaintHitProcessed.RemoveListener(manager, &TessaryManager::RelayPaintHit);
  currentRock_ = rock;
  currentData_ = std::move(data);
  if (manager && CurrentPainter())
    CurrentPainter()->PaintHitProcessed.AddListener(manager, &TessaryManager::RelayPaintHit);
}

void TessaryManager::RelayPaintHit(PaintHit hit) { UserPaintedArea.Invoke(std::move(hit)); }

void TessaryManager::UserPlonk(bool) {}

}  // namespace Tessary
