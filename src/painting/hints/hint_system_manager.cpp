#include "painting/hints/hint_system_manager.h"

#include "foundation/legacy/game_utils_search.h"
#include "game/tessary_manager.h"
#include "services/remote_config/remote_config_helper.h"
#include "ui/create/create_area.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary {

void HintSystemManager::Describe(Engine::Fields<HintSystemManager>&) {}

std::optional<Engine::RoutineHandle> HintSystemManager::Initialize() {
  if (TessaryUI* ui = TessaryUI::Instance(); ui && ui->Create)
    _hintButton = GameUtils::DeepChild(ui->Create->GetObject(), "HintButton");
  if (TessaryManager::GameMode() != GameMode::PaintByNumbers) {
    _hintsEnabled = false;
    return std::nullopt;
  }
  _hintsEnabled = Kelvorin::SDK::RemoteConfigHelper::GetBool(RemoteEnableHintsKey, true);
  initialized_ = _hintsEnabled;
  return std::nullopt;
}

}  // namespace Tessary
