#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/ui/sprite.h"

namespace Engine {

class Texture;

/// Rounded panels and their soft shadows as sliced sprites, made once per size and kept. Give the pixels per unit
/// of the canvas they are drawn on (`Canvas::PixelScale()`), so that each texel of a corner lands on one drawable
/// pixel and edges stay sharp at any density. Textures are made in the GL context current at the first call, which
/// must outlive this object.
class ShapeTextures {
 public:
  /// A sliced sprite of a rounded rectangle with corners of `radius` canvas units; with `outline`, a ring that many
  /// units wide. Draw it with an `Image` of type Sliced.
  Sprite RoundedRect(float radius, float pixelsPerUnit, float outline = 0);
  /// A sliced sprite of the soft shadow of a rounded rectangle, alpha falling off over `blur` units. Its rectangle
  /// must reach `ShadowOutset(blur, pixelsPerUnit)` units past the panel on every side.
  Sprite Shadow(float radius, float blur, float pixelsPerUnit);
  static float ShadowOutset(float blur, float pixelsPerUnit);

  /// Textures made so far.
  int Count() const { return static_cast<int>(textures_.size()); }
  /// Forgets every texture; sprites already handed out keep theirs alive.
  void Clear() { textures_.clear(); }

 private:
  /// Kind, then sizes in quarter texels.
  using Key = std::tuple<int, int, int>;
  Sprite Make(const Key& key, float pixelsPerUnit);

  std::map<Key, Sprite> textures_;
};

}  // namespace Engine
