/*
 * Redirects a frame into a smaller buffer between Begin and End, then blits that buffer over the
 * back buffer. Whether buffer_ is set carries the choice from Begin to End, so a SetScale between
 * the two takes effect at the next Begin.
 */
#include "engine/render/render_scale.h"

#include <algorithm>

namespace Engine {

void RenderScale::SetScale(float scale) { scale_ = Clamp(scale, 0.25F, 1.0F); }

Vector2Int RenderScale::ScaledSize(Vector2Int size) const {
  // At scale 0.25 a 1x1080 back buffer gives 1x270: the width rounds to 0 and is raised to 1,
  // since a render texture can't have an empty side.
  return {std::max(1, RoundToInt(static_cast<float>(size.x) * scale_)),
          std::max(1, RoundToInt(static_cast<float>(size.y) * scale_))};
}

void RenderScale::Begin(Graphics& graphics) {
  if (scale_ >= 1 || graphics.BackBufferSize().x < 1 || graphics.BackBufferSize().y < 1) {
    buffer_.reset();
    graphics.SetRenderTarget(nullptr);
    return;
  }
  const Vector2Int size = ScaledSize(graphics.BackBufferSize());
  if (!buffer_ || buffer_->Size() != size) {
    buffer_ = RenderTexture::Create({.Width = size.x, .Height = size.y, .Depth = true, .Filter = FilterMode::Bilinear});
  }
  graphics.SetRenderTarget(buffer_);
}

void RenderScale::End(Graphics& graphics) {
  graphics.SetRenderTarget(nullptr);
  if (buffer_) graphics.Blit(buffer_->ColorTexture().get(), nullptr);
}

}  // namespace Engine
