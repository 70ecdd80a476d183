/*
 * Filters the graphics raycast by sprite alpha: a hit whose object carries an enabled
 * ButtonWithAlpha is put to Accepts, and refused hits are left out while the rest keep their
 * order.
 */
#include "foundation/behaviours/button_with_alpha.h"

#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Kelvorin {

bool ButtonWithAlpha::Accepts(const Engine::GraphicHit& hit) const {
  const auto* image = dynamic_cast<const Engine::Image*>(hit.Graphic);
  // Only an image on this component's own object is tested; other hits count as they are.
  if (!image || &image->GetObject() != &GetObject()) return true;
  const Engine::Sprite& sprite = image->Sprite();
  if (sprite.Empty() || !sprite.Texture || !sprite.Texture->HasPixels()) return true;
  const Engine::RectTransform* rect = image->GetRectTransform();
  if (!rect) return true;
  const Engine::Rect area = rect->Rect();
  const Engine::Vector2 local(rect->InverseTransformPoint(hit.WorldPosition));
  const Engine::Vector2 fraction = (local - area.Min()) / area.Size();
  // A hit a quarter of the way across a 64-wide sprite that starts at texel 100 reads column 116.
  const Engine::Vector2 texel = sprite.Rect.Min() + fraction * sprite.Rect.Size();
  // At a fraction of 1, a sprite ending at the texture's edge would give x = Width(), one past the
  // last column.
  const int x = Engine::Clamp(static_cast<int>(texel.x), 0, sprite.Texture->Width() - 1);
  const int y = Engine::Clamp(static_cast<int>(texel.y), 0, sprite.Texture->Height() - 1);
  // At a threshold of 0.5, alpha 128 (0.502) is hit and 127 (0.498) is not.
  return static_cast<float>(sprite.Texture->GetPixel(x, y).a) / 255.0F >= AlphaHitTestMinimumThreshold;
}

std::vector<Engine::Object*> AlphaTestedRaycast(Engine::Vector2 screen) {
  std::vector<Engine::Object*> objects;
  for (const Engine::GraphicHit& hit : Engine::RaycastGraphics(screen)) {
    Engine::Object& object = hit.Graphic->GetObject();
    const auto* alpha = object.GetComponent<ButtonWithAlpha>();
    if (alpha && alpha->IsActiveAndEnabled() && !alpha->Accepts(hit)) continue;
    objects.push_back(&object);
  }
  return objects;
}

}  // namespace Kelvorin
