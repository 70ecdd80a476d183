/*
 * Pairs a framebuffer with a colour texture and optional depth storage. The constructor and later
 * calls share one Create, which fills in whatever GPU objects are absent, and framebuffer_ is set
 * last, so it doubles as the mark that creation succeeded.
 */
#include "engine/render/render_texture.h"

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/render/gl.h"

namespace Engine {

std::shared_ptr<RenderTexture> RenderTexture::Create(const RenderTextureDescriptor& descriptor) {
  return std::make_shared<RenderTexture>(descriptor);
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : descriptor_(descriptor),
      color_(Texture::Create(
          descriptor.Width, descriptor.Height,
          {.Format = descriptor.Format == RenderTextureFormat::R8 ? TextureFormat::R8 : TextureFormat::RGBA8,
           .Filter = descriptor.Filter,
           .Wrap = descriptor.Wrap})) {
  Create();
}

void RenderTexture::Create() {
  if (IsCreated()) return;
  // The Texture constructor already allocated storage on first creation; only after a Release is
  // there none, and then the same Texture object gets a new GL name.
  if (!color_->Handle()) color_->AllocateStorage();
  if (descriptor_.Depth) {
    depth_ = GpuHandle(GpuObjectKind::Renderbuffer, Gl::MakeRenderbuffer());
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, descriptor_.Width, descriptor_.Height);
  }
  // Creation happens at any time, so it must not leave a different framebuffer bound for Graphics.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  // Held in a local until the status check passes: a throw frees it and leaves IsCreated false.
  GpuHandle framebuffer(GpuObjectKind::Framebuffer, Gl::MakeFramebuffer());
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->Handle(), 0);
  if (depth_) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Name());
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Restored before the status is judged, so the caller's framebuffer is bound again even when
  // this throws.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    throw NotSupportedError(fmt::format("A {}x{} render texture is incomplete here (status 0x{:04x})",
                                        descriptor_.Width, descriptor_.Height, status));
  }
  framebuffer_ = std::move(framebuffer);
  serial_ = NextGpuSerial();
}

void RenderTexture::Release() {
  framebuffer_.Reset();
  depth_.Reset();
  // Only the storage goes. The Texture object stays, so materials that hold it sample the new
  // storage after the next Create.
  color_->ReleaseStorage();
}

}  // namespace Engine
