/*
 * Holds the settings of a sprite drawing and turns them into triangles on demand. Setters store a
 * value and mark the triangles dirty; the base class later calls `PopulateMesh`, which picks the
 * `ImageMesh` builder for the current type. Settings that the current type does not use are kept,
 * and take effect when the type changes.
 */
#include "engine/ui/image.h"

#include <string>

namespace Engine {

void Image::Describe(Fields<Image>& fields) {
  // Fields set by name go through the same setters as code, so range checks and dirty marking
  // still apply.
  fields.Property<ImageType>("type", &Image::Kind, &Image::SetKind)
      .Property<bool>("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
      .Property<bool>("fillCenter", &Image::FillCenter, &Image::SetFillCenter)
      .Property<float>("pixelsPerUnitMultiplier", &Image::PixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier)
      .Property<FillMethod>("fillMethod", &Image::Method, &Image::SetFillMethod)
      .Property<float>("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Property<FillOrigin>("fillOrigin", &Image::Origin, &Image::SetFillOrigin)
      .Property<bool>("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise);
}

void Image::SetSprite(Engine::Sprite sprite) {
  sprite_ = std::move(sprite);
  SetVerticesDirty();
}

void Image::SetKind(ImageType type) {
  type_ = type;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
  preserveAspect_ = value;
  SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
  fillCenter_ = value;
  SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  // Written as a negation so that NaN, which fails every comparison, is refused along with zero
  // and negatives.
  if (!(multiplier > 0))
    throw ArgumentError("pixels per unit multiplier must be positive: multiplier=" + std::to_string(multiplier));
  pixelsPerUnitMultiplier_ = multiplier;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison: setting 1.5 on a full image becomes 1 and rebuilds nothing.
  amount = Clamp01(amount);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

void Image::SetFillOrigin(FillOrigin origin) {
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
  fillClockwise_ = value;
  SetVerticesDirty();
}

float Image::PreferredWidth() const { return sprite_.Empty() ? 0 : sprite_.Size().x; }

float Image::PreferredHeight() const { return sprite_.Empty() ? 0 : sprite_.Size().y; }

void Image::PopulateMesh(UiMesh& mesh, const UiMeshContext&) const {
  const RectTransform* transform = GetRectTransform();
  if (!transform) return;
  Engine::Rect rect = transform->Rect();
  mesh.SetTexture({.Texture = sprite_.Texture});
  const Color32 color = VertexColor();
  // Sliced and tiled images always use the whole rectangle. An empty sprite has no aspect to keep.
  const bool keepsAspect =
      preserveAspect_ && !sprite_.Empty() && (type_ == ImageType::Simple || type_ == ImageType::Filled);
  // A 100 × 50 sprite in a 200 × 200 rectangle is drawn 200 × 100, placed by the pivot.
  if (keepsAspect) rect = ImageMesh::PreserveAspect(rect, sprite_.Rect.Size(), transform->Pivot());
  switch (type_) {
    case ImageType::Simple: ImageMesh::Simple(mesh, rect, sprite_.Uv(), color); break;
    // Sliced and tiled builders take the sprite itself, not just its UVs, because they also need
    // its borders and scale.
    case ImageType::Sliced: ImageMesh::Sliced(mesh, rect, sprite_, pixelsPerUnitMultiplier_, fillCenter_, color); break;
    case ImageType::Tiled: ImageMesh::Tiled(mesh, rect, sprite_, pixelsPerUnitMultiplier_, fillCenter_, color); break;
    case ImageType::Filled:
      ImageMesh::Filled(mesh, rect, sprite_.Uv(), fillMethod_, fillOrigin_, fillAmount_, fillClockwise_, color);
      break;
  }
}

}  // namespace Engine
