/*
 * Finds pattern pictures by name in an atlas and turns them into UI sprites. `Find` needs only the
 * entries; the texture is first asked for in `ToSprite`, through the asset cache.
 */
#include "data/catalogue/pattern_atlas.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/render/texture.h"

namespace Tessary {

void PatternAtlasEntry::Describe(Engine::RecordFields<PatternAtlasEntry>& fields) {
  fields.Field("Name", &PatternAtlasEntry::Name).Field("Rect", &PatternAtlasEntry::Rect);
}

void PatternAtlas::Describe(Engine::RecordFields<PatternAtlas>& fields) {
  fields.Field("Texture", &PatternAtlas::Texture).Field("Sprites", &PatternAtlas::Sprites);
}

std::shared_ptr<const PatternSprite> PatternAtlas::Find(const std::string& name) const {
  for (const PatternAtlasEntry& entry : Sprites) {
    // The first entry of that name wins.
    if (entry.Name != name) continue;
    return std::make_shared<const PatternSprite>(PatternSprite{
        .Name = entry.Name,
        .Rect = {entry.Rect.x, entry.Rect.y, entry.Rect.z, entry.Rect.w},
        .Atlas = shared_from_this(),
    });
  }
  return nullptr;
}

std::shared_ptr<Engine::Texture> PatternAtlas::LoadTexture() const {
  if (Texture.empty()) return nullptr;
  return Engine::Assets::Load<Engine::Texture>(Texture);
}

Engine::Vector2 PatternAtlas::TextureSize() const {
  // Takes the far edges of the entries and loads nothing: [0, 0, 64, 64] and [64, 0, 64, 32] give
  // 128 by 64.
  Engine::Vector2 extent(0);
  for (const PatternAtlasEntry& entry : Sprites)
    extent = {std::max(extent.x, entry.Rect.x + entry.Rect.z), std::max(extent.y, entry.Rect.y + entry.Rect.w)};
  return extent;
}

Engine::Sprite PatternSprite::ToSprite() const {
  Engine::Sprite sprite;
  // An unresolved name gives a default sprite.
  if (!Atlas) return sprite;
  sprite.Texture = Atlas->LoadTexture();
  sprite.TextureSize = sprite.Texture ? Engine::Vector2(sprite.Texture->Size()) : Atlas->TextureSize();
  if (!sprite.Texture) sprite.TextureSize = Engine::Vector2(0);
  sprite.Rect = Rect;
  return sprite;
}

}  // namespace Tessary
