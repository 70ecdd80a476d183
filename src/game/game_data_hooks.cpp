/*
 * Fills four entries of the data layer's hook table with lambdas that look up the game objects at
 * call time, so nothing is captured that could go stale when a manager is replaced.
 */
#include "game/game_data_hooks.h"

#include "data/data_hooks.h"
#include "engine/render/texture.h"
#include "game/tessary_manager.h"
#include "painting/painter/mesh_painter.h"

namespace Tessary {

void InstallGameDataHooks() {
  DataHooks& hooks = DataHooks::Installed();
  hooks.CurrentData = [] { return TessaryManager::CurrentDataShared(); };
  hooks.DisposeCurrentRock = [] {
    if (TessaryManager* game = TessaryManager::Instance()) game->DisposeCurrentRock();
  };
  hooks.RenderRockIcon = []() -> std::shared_ptr<Engine::Texture> {
    TessaryManager* game = TessaryManager::Instance();
    // Without a rock the render is not started, and the caller gets null for an icon.
    if (!game || !TessaryManager::CurrentRock()) return nullptr;
    std::shared_ptr<Engine::Texture> icon;
    game->RenderRockOnOrigin(icon, RockOriginRenderingMode::Icon);
    return icon;
  };
  hooks.IsCurrentRockFullyPainted = [] {
    const MeshPainter* painter = TessaryManager::CurrentPainter();
    return painter && painter->IsFullyPainted();
  };
}

}  // namespace Tessary
