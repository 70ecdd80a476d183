#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/gl.h"
#include "engine/render/pixel_rect.h"
#include "engine/render/render_state.h"

namespace Engine {

/// Skips GL calls that would set what is already set. Objects are compared by serial, never by GL name, since GL
/// reuses names. Texture and vertex-array bindings are not cached: uploads change them behind its back.
/// Anyone else who touches GL state must call Invalidate before the next draw.
class GlStateCache {
 public:
  /// Forgets everything and sets the state that never changes (face winding, depth function, pack alignment).
  void Invalidate();

  void UseProgram(uint64_t serial, GLuint program);
  /// Binds both the draw and the read framebuffer. Serial 0 is the back buffer.
  void BindFramebuffer(uint64_t serial, GLuint framebuffer);
  GLuint Framebuffer() const { return framebuffer_; }
  void SetViewport(PixelRect rect);
  /// Nothing turns scissoring off.
  void SetScissor(std::optional<PixelRect> rect);
  void SetBlend(BlendMode mode);
  void SetDepth(bool test, bool write);
  void SetCull(CullMode mode);

 private:
  std::optional<uint64_t> program_, framebufferSerial_;
  GLuint framebuffer_ = 0;
  std::optional<PixelRect> viewport_;
  bool scissorKnown_ = false;
  std::optional<PixelRect> scissor_;
  std::optional<BlendMode> blend_;
  std::optional<bool> depthTest_, depthWrite_;
  std::optional<CullMode> cull_;
};

}  // namespace Engine
