#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/type_info.h"

namespace Tessary {

/// One layer of a background: a picture (resource path) and its tint.
struct BackgroundSprite {
  std::string Image;
  Engine::Color Color = Engine::Color::White();
  static void Describe(Engine::RecordFields<BackgroundSprite>& fields);
};

/// A parallax layer: how far it moves with the scroll, or not at all.
struct BackgroundSpriteMapping : BackgroundSprite {
  float Factor = 1;
  bool IgnoreSpeed = false;
  static void Describe(Engine::RecordFields<BackgroundSpriteMapping>& fields);
};

/// A collection's parallax background, a data asset. Its id is the asset's name.
struct ThemedBackground {
  Engine::Color Tint = Engine::Color::White();
  float ParallaxNearSpeed = 0.4F;
  float ParallaxFarSpeed = 0.5F;
  BackgroundSprite Overlay;
  BackgroundSpriteMapping FarSprite;
  BackgroundSpriteMapping NearSprite;

  static void Describe(Engine::RecordFields<ThemedBackground>& fields);
  /// The asset's file name without extension; empty for a background not read from a file.
  std::string Id() const;
};

}  // namespace Tessary
