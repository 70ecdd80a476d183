/*
 * Answers the empty path before the asset call, so it logs nothing, and moves a loaded texture
 * into its sprite.
 */
#include "ui/shell/ui_sprites.h"

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace Tessary::UiSprites {

std::optional<Engine::Sprite> Load(const std::string& path) {
  if (path.empty()) return std::nullopt;
  auto texture = Engine::Assets::Load<Engine::Texture>(path);
  if (!texture) return std::nullopt;
  return Engine::Sprite::Whole(std::move(texture));
}

}  // namespace Tessary::UiSprites
