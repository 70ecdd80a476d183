#pragma once

#include <memory>

#include "engine/render/graphics.h"

namespace Engine {

/// Sends drawing to `target` (null: the back buffer) for the scope's life, then gives back the target and
/// viewport that were current, so a render in the middle of a frame leaves the frame's drawing where it was.
class RenderTargetScope {
 public:
  RenderTargetScope(Graphics& graphics, std::shared_ptr<RenderTexture> target);
  RenderTargetScope(const RenderTargetScope&) = delete;
  RenderTargetScope& operator=(const RenderTargetScope&) = delete;
  ~RenderTargetScope();

 private:
  Graphics& graphics_;
  std::shared_ptr<RenderTexture> previous_;
  PixelRect previousViewport_;
};

}  // namespace Engine
