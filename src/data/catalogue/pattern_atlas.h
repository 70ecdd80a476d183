#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/type_info.h"
#include "engine/ui/sprite.h"

namespace Engine {
class Texture;
}

namespace Tessary {

class PatternAtlas;

/// One picture of the pattern atlas: its name and its texels in the atlas texture (rows from the bottom).
struct PatternSprite {
  std::string Name;
  Engine::Rect Rect;
  /// The atlas it belongs to; null for a name that no atlas has resolved.
  std::shared_ptr<const PatternAtlas> Atlas;

  /// The picture as a UI sprite on the atlas texture; a solid block while the texture is not loaded.
  Engine::Sprite ToSprite() const;
};

/// The entries of an atlas file.
struct PatternAtlasEntry {
  std::string Name;
  /// x, y, width, height in texels.
  Engine::Vector4 Rect{0};
  static void Describe(Engine::RecordFields<PatternAtlasEntry>& fields);
};

/// The atlas of pattern pictures, a data asset: {"Texture": "textures/patterns.png", "Sprites": [{"Name": "dots",
/// "Rect": [0, 0, 64, 64]}]}. Saved colour copies find their pattern here by name. The texture loads on first use
/// through the asset cache; the names need no texture.
class PatternAtlas : public std::enable_shared_from_this<PatternAtlas> {
 public:
  std::string Texture;
  std::vector<PatternAtlasEntry> Sprites;

  static void Describe(Engine::RecordFields<PatternAtlas>& fields);

  /// The picture named `name`, or null. The atlas must be held by a shared pointer.
  std::shared_ptr<const PatternSprite> Find(const std::string& name) const;
  /// The atlas texture through the asset cache; null when no loader can make it.
  std::shared_ptr<Engine::Texture> LoadTexture() const;
  /// Texture size in texels, from the texture once loaded, else the extent of the pictures.
  Engine::Vector2 TextureSize() const;
};

}  // namespace Tessary
