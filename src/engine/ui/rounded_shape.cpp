/*
 * Chooses a generated sprite for the `Image` on the same object and, for a shadow, also sizes the
 * rectangle. `Refresh` runs on enable and at each late update, and returns early while the
 * canvas's pixel scale and the fields equal the values it last built with.
 */
#include "engine/ui/rounded_shape.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"

namespace Engine {

void RoundedShape::Describe(Fields<RoundedShape>& fields) {
  fields.Field("radius", &RoundedShape::Radius)
      .Field("outline", &RoundedShape::Outline)
      .Field("shadowBlur", &RoundedShape::ShadowBlur)
      .Field("shadowOffset", &RoundedShape::ShadowOffset);
}

void RoundedShape::Refresh() {
  UiRenderer* renderer = UiRenderer::Current();
  auto* image = GetComponent<Image>();
  auto* canvas = GetComponentInParent<Canvas>();
  if (!renderer || !image || !canvas) return;
  const float pixels = canvas->PixelScale();
  if (pixels <= 0) return;
  if (pixels == madeFor_ && Radius == madeRadius_ && Outline == madeOutline_ && ShadowBlur == madeBlur_ &&
      ShadowOffset == madeOffset_)
    return;
  // Recorded only once renderer, image, canvas and scale are all there, so a refresh that came too
  // early is tried again at the next late update.
  madeFor_ = pixels;
  madeRadius_ = Radius;
  madeOutline_ = Outline;
  madeBlur_ = ShadowBlur;
  madeOffset_ = ShadowOffset;
  image->SetKind(ImageType::Sliced);
  if (ShadowBlur <= 0) {
    image->SetSprite(renderer->Shapes().RoundedRect(Radius, pixels, Outline));
    return;
  }
  image->SetSprite(renderer->Shapes().Shadow(Radius, ShadowBlur, pixels));
  if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) {
    const float outset = ShapeTextures::ShadowOutset(ShadowBlur, pixels);
    // With the anchors on the parent's corners, an outset of 12 and a `ShadowOffset` of (0, -4)
    // give offsets of (-12, -16) and (12, 8).
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin(Vector2(-outset) + ShadowOffset);
    rect->SetOffsetMax(Vector2(outset) + ShadowOffset);
  }
}

}  // namespace Engine
