#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace Engine {

/// Draws a texture, or the part `UvRect` of it, stretched over its rectangle. Without a texture, a solid block.
class RawImage : public ComponentOf<RawImage, Graphic> {
 public:
  static void Describe(Fields<RawImage>& fields);

  const std::shared_ptr<Engine::Texture>& Texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Engine::Texture> texture);
  /// In texture coordinates; (0, 0, 1, 1) is the whole texture. Values outside repeat or clamp as the texture does.
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect uv);

  /// The texture's size in texels; 0 without one.
  float PreferredWidth() const override;
  float PreferredHeight() const override;

 protected:
  void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) const override;

 private:
  /// Scene data spells the rectangle as [x, y, width, height].
  Vector4 UvRectValue() const;
  void SetUvRectValue(Vector4 uv);

  std::shared_ptr<Engine::Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace Engine
