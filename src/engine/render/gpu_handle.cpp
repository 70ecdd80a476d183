#include "engine/render/gpu_handle.h"

#include <atomic>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/render/gl.h"

namespace Engine {

void GpuHandle::Reset() {
  GLuint name = std::exchange(name_, 0);
  if (name == 0) return;
  switch (kind_) {
    case GpuObjectKind::Texture: glDeleteTextures(1, &name); break;
    case GpuObjectKind::Buffer: glDeleteBuffers(1, &name); break;
    case GpuObjectKind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case GpuObjectKind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case GpuObjectKind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case GpuObjectKind::Program: glDeleteProgram(name); break;
    case GpuObjectKind::Shader: glDeleteShader(name); break;
  }
}

uint64_t NextGpuSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

namespace Gl {

void ThrowOnError(std::string_view what) {
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR) throw GeneralError(fmt::format("{}: GL error 0x{:04x}", what, error));
}

GLuint MakeTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  return name;
}

GLuint MakeBuffer() {
  GLuint name = 0;
  glGenBuffers(1, &name);
  return name;
}

GLuint MakeFramebuffer() {
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  return name;
}

GLuint MakeRenderbuffer() {
  GLuint name = 0;
  glGenRenderbuffers(1, &name);
  return name;
}

GLuint MakeVertexArray() {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  return name;
}

}  // namespace Gl
}  // namespace Engine
