/*
 * Remembers the last value given to GL for each piece of state and returns early when the same one
 * is asked for again. An empty optional means unknown, so the first call after `Invalidate`
 * reaches GL.
 */
#include "engine/render/gl_state_cache.h"

namespace Engine {

void GlStateCache::Invalidate() {
  *this = {};
  // These settings have no setter in this class, so nothing later would put them right; they are
  // set here at once.
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_DITHER);
}

void GlStateCache::UseProgram(uint64_t serial, GLuint program) {
  if (program_ == serial) return;
  glUseProgram(program);
  program_ = serial;
}

void GlStateCache::BindFramebuffer(uint64_t serial, GLuint framebuffer) {
  if (framebufferSerial_ == serial) return;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  framebufferSerial_ = serial;
  framebuffer_ = framebuffer;
}

void GlStateCache::SetViewport(PixelRect rect) {
  // The viewport belongs to the GL context, not to a framebuffer, so the remembered value holds
  // when the target changes.
  if (viewport_ == rect) return;
  glViewport(rect.x, rect.y, rect.width, rect.height);
  viewport_ = rect;
}

void GlStateCache::SetScissor(std::optional<PixelRect> rect) {
  // An empty `scissor_` means scissoring is off, so a separate flag has to tell that from unknown.
  if (scissorKnown_ && scissor_ == rect) return;
  if (!rect) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    if (!scissorKnown_ || !scissor_) glEnable(GL_SCISSOR_TEST);
    glScissor(rect->x, rect->y, rect->width, rect->height);
  }
  scissorKnown_ = true;
  scissor_ = rect;
}

void GlStateCache::SetBlend(BlendMode mode) {
  if (blend_ == mode) return;
  if (mode == BlendMode::None) {
    glDisable(GL_BLEND);
  } else {
    if (!blend_ || *blend_ == BlendMode::None) glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    switch (mode) {
      case BlendMode::Alpha:
        // Alpha has its own factors so that an opaque target stays opaque: source alpha 0.5 over 1
        // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
      case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
      // The zero and one factors leave the target's alpha as it was.
      case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
      case BlendMode::None: break;
    }
  }
  blend_ = mode;
}

void GlStateCache::SetDepth(bool test, bool write) {
  if (depthTest_ != test) {
    test ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
    depthTest_ = test;
  }
  // GL applies this mask to depth clears too, and writes no depth while the depth test is off,
  // whatever the mask.
  if (depthWrite_ != write) {
    glDepthMask(write ? GL_TRUE : GL_FALSE);
    depthWrite_ = write;
  }
}

void GlStateCache::SetCull(CullMode mode) {
  if (cull_ == mode) return;
  if (mode == CullMode::Off) {
    glDisable(GL_CULL_FACE);
  } else {
    if (!cull_ || *cull_ == CullMode::Off) glEnable(GL_CULL_FACE);
    glCullFace(mode == CullMode::Back ? GL_BACK : GL_FRONT);
  }
  cull_ = mode;
}

}  // namespace Engine
