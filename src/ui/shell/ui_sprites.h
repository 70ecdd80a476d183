#pragma once

#include <optional>
#include <string>

#include "engine/ui/sprite.h"

/// Pictures that scene data and the catalogues name by resource path.
namespace Tessary::UiSprites {

/// The whole texture at `path` as a sprite. Nothing for the empty path or a texture that cannot be loaded (which
/// the asset cache logs once).
std::optional<Engine::Sprite> Load(const std::string& path);

}  // namespace Tessary::UiSprites
