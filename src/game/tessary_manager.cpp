#include "game/tessary_manager.h"

#include "data/paintings/plonket_data.h"
#include "data/settings/game_settings.h"
#include "data/settings/rendering_reflection_data.h"
#include "engine/assets/assets.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "painting/painter/mesh_painter.h"
#include "ui/legacy/daily_reward_box.h"

namespace Tessary {

void TessaryManager::Describe(Engine::Fields<TessaryManager>& fields) {
  fields.Field("Settings", &TessaryManager::Settings)
      .Field("DebugMenuPrefab", &TessaryManager::DebugMenuPrefab)
      .Field("StateChanged", &TessaryManager::StateChanged)
      .Field("RockRebuilt", &TessaryManager::RockRebuilt)
      .Field("IconCaptured", &TessaryManager::IconCaptured)
      .Field("UserPaintedArea", &TessaryManager::UserPaintedArea);
}

void TessaryManager::Awake() {
  SingletonComponent::Awake();
  SetState(GameState::Off);
  previousReflectionsData = std::make_shared<RenderingReflectionData>("Tessary");
  if (Settings) GameSettings::SetCurrent(Settings);
  if (Engine::Transform* box = GameUtils::DeepChild(GetObject().GetTransform(), "DailyRewardBox")) {
    RewardBox = box->GetObject().GetComponent<DailyRewardBox>();
    box->GetObject().SetActive(false);
  }
}

void TessaryManager::Start() {}

void TessaryManager::Update() {}

void TessaryManager::OnDestroy() {
  if (MeshPainter* painter = CurrentPainter())
    painter->PaintHitProcessed.RemoveListener(this, &TessaryManager::RelayPaintHit);
}

void TessaryManager::SetState(GameState state) {
  timer_ = 0;
  state_ = state;
  StateChanged.Invoke(state);
}

GameMode TessaryManager::GameMode() { return gameMode_; }

bool TessaryManager::OnboardingDone() {
  using Kelvorin::SDK::KelvorinPrefs;
  return KelvorinPrefs::Get<int>("TotalRocksCreated", 0) + KelvorinPrefs::Get<int>("TotalRocksCreateCancels", 0) > 0;
}

void TessaryManager::SetGameMode(Tessary::GameMode mode) { gameMode_ = mode; }

void TessaryManager::UpdateBanner() {}
void TessaryManager::PopupOpened(const std::string&) { UpdateBanner(); }
void TessaryManager::PopupClosed(const std::string&) { UpdateBanner(); }
void TessaryManager::OnPause() { ForceAutoSave(); }
void TessaryManager::ForceAutoSave() {}
bool TessaryManager::AutoSave(bool) { return false; }
void TessaryManager::ShowNotificationNoInternet() {}
OnboardingState TessaryManager::GetOnboardingState() { return OnboardingState::PostCreateQuest; }
void TessaryManager::SetOnboardingState(Tessary::OnboardingState) {}
void TessaryManager::UserPlonk(bool) {}

}  // namespace Tessary
