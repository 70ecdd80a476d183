#pragma once

#include <memory>

#include "engine/render/graphics.h"

namespace Engine {

/// Draws the scene at a fraction of the back buffer's resolution and stretches it over the back buffer with
/// bilinear filtering. At scale 1 the scene draws straight into the back buffer and nothing is copied.
///
///   renderScale.Begin(graphics);   // target: the scaled buffer, with depth
///   ... draw the scene ...
///   renderScale.End(graphics);     // target: the back buffer, holding the stretched scene
class RenderScale {
 public:
  float Scale() const { return scale_; }
  /// Clamped to [0.25, 1].
  void SetScale(float scale);

  /// The scaled buffer's size for a back buffer of `size`: each side rounded, at least 1.
  Vector2Int ScaledSize(Vector2Int size) const;

  /// Makes the scaled buffer the render target (made or resized as needed) with the whole of it as viewport.
  void Begin(Graphics& graphics);
  /// Makes the back buffer the target and, when scaled, copies the scene over it.
  void End(Graphics& graphics);

  /// The scaled buffer, or null at scale 1 or before the first Begin.
  const std::shared_ptr<RenderTexture>& Buffer() const { return buffer_; }
  /// Frees the scaled buffer.
  void Release() { buffer_.reset(); }

 private:
  float scale_ = 1;
  std::shared_ptr<RenderTexture> buffer_;
};

}  // namespace Engine
