/*
 * Lists the serialized fields of a background and its layers, and derives a background's id from
 * its asset path.
 */
#include "data/rocks/themed_background.h"

#include <filesystem>

#include "engine/assets/assets.h"

namespace Tessary {

void BackgroundSprite::Describe(Engine::RecordFields<BackgroundSprite>& fields) {
  fields.Field("Image", &BackgroundSprite::Image).Field("Color", &BackgroundSprite::Color);
}

void BackgroundSpriteMapping::Describe(Engine::RecordFields<BackgroundSpriteMapping>& fields) {
  // Image and Color belong to the base struct, so their member pointers have the base's type;
  // naming the field type explicitly lets them convert to pointers into the derived struct.
  fields.Field<std::string>("Image", &BackgroundSpriteMapping::Image)
      .Field<Engine::Color>("Color", &BackgroundSpriteMapping::Color)
      .Field("Factor", &BackgroundSpriteMapping::Factor)
      .Field("IgnoreSpeed", &BackgroundSpriteMapping::IgnoreSpeed);
}

void ThemedBackground::Describe(Engine::RecordFields<ThemedBackground>& fields) {
  fields.Field("Tint", &ThemedBackground::Tint)
      .Field("ParallaxNearSpeed", &ThemedBackground::ParallaxNearSpeed)
      .Field("ParallaxFarSpeed", &ThemedBackground::ParallaxFarSpeed)
      .Field("Overlay", &ThemedBackground::Overlay)
      .Field("FarSprite", &ThemedBackground::FarSprite)
      .Field("NearSprite", &ThemedBackground::NearSprite);
}

// Looks the path up by this object's address. "backgrounds/forest.json" gives "forest"; only the
// last extension is removed.
std::string ThemedBackground::Id() const { return std::filesystem::path(Engine::Assets::PathOf(this)).stem().string(); }

}  // namespace Tessary
