#include "game/tessary_manager.h"

#include "ui/play/play_area.h"

namespace Tessary {

void TessaryManager::StartPlayMode(PlayMenuMode) { SetState(GameState::Play); }
void TessaryManager::StartPaintMode() {}
void TessaryManager::SoftPlayMode(bool create) { plonketCreationCompleted_ = create; }
void TessaryManager::Freeze(bool) {}
void TessaryManager::PreviewMode() {}
void TessaryManager::GoToOrigin(bool) {}
void TessaryManager::GiftPop() {}
void TessaryManager::RenderRockOnOrigin(std::shared_ptr<Engine::Texture>&, RockOriginRenderingMode) {}

}  // namespace Tessary
