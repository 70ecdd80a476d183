/*
 * Saves the current target and viewport before switching to the new target, and puts both back on
 * destruction.
 */
#include "engine/render/render_target_scope.h"

namespace Engine {

RenderTargetScope::RenderTargetScope(Graphics& graphics, std::shared_ptr<RenderTexture> target)
    : graphics_(graphics), previous_(graphics.RenderTarget()), previousViewport_(graphics.Viewport()) {
  graphics_.SetRenderTarget(std::move(target));
}

RenderTargetScope::~RenderTargetScope() {
  // Setting a target also resets the viewport to the whole of it, so the saved viewport has to
  // follow.
  graphics_.SetRenderTarget(std::move(previous_));
  graphics_.SetViewport(previousViewport_);
}

}  // namespace Engine
