/*
 * Deletes GL objects by kind, hands out process-wide serial numbers, turns a pending GL error into
 * an exception and generates single object names. The Make functions return bare names, which gain
 * an owner only once wrapped in a GpuHandle of the matching kind.
 */
#include "engine/render/gpu_handle.h"

#include <atomic>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/render/gl.h"

namespace Engine {

void GpuHandle::Reset() {
  // Zeroing name_ first makes a repeated Reset, or the destructor after one, stop at the next
  // line, so no name is deleted twice.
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
  // Starts at 1, which leaves 0 free to mean no object.
  static std::atomic<uint64_t> next{1};
  return next++;
}

namespace Gl {

void ThrowOnError(std::string_view what) {
  // glGetError may report an error from any earlier call, so `what` names where the check stands,
  // not surely the call that failed.
  const GLenum error = glGetError();
  if (error != GL_NO_ERROR) throw GeneralError(fmt::format("{}: GL error 0x{:04x}", what, error));
}

namespace {

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
  GLuint name = 0;
  generate(1, &name);
  return name;
}

}  // namespace

GLuint MakeTexture() { return Generate(glGenTextures); }
GLuint MakeBuffer() { return Generate(glGenBuffers); }
GLuint MakeFramebuffer() { return Generate(glGenFramebuffers); }
GLuint MakeRenderbuffer() { return Generate(glGenRenderbuffers); }
GLuint MakeVertexArray() { return Generate(glGenVertexArrays); }

}  // namespace Gl
}  // namespace Engine
