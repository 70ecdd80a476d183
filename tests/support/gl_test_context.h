#pragma once

#include <string>
#include <string_view>

namespace Engine {
class ShaderLibrary;
}

namespace TestSupport {

/// A GL ES 3 context without a window system, current on this thread for the object's life. Its default
/// framebuffer is an off-screen RGBA8 surface with depth, standing in for a window's back buffer.
/// Throws std::runtime_error when EGL can't make one.
class GlTestContext {
 public:
  explicit GlTestContext(int backBufferWidth = 64, int backBufferHeight = 64);
  GlTestContext(const GlTestContext&) = delete;
  GlTestContext& operator=(const GlTestContext&) = delete;
  ~GlTestContext();

  int BackBufferWidth() const { return width_; }
  int BackBufferHeight() const { return height_; }
  /// GL_RENDERER, for messages.
  std::string Renderer() const;

 private:
  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
};

/// While it lives, assets read from the source tree's content folder, then the build's baked content, with the
/// texture, mesh and material loaders installed over `shaders`. Declare it after the GL context and the shader
/// library: on destruction it drops every cached asset (GL objects among them) and resets the assets.
class TestContent {
 public:
  explicit TestContent(Engine::ShaderLibrary& shaders);
  TestContent(const TestContent&) = delete;
  TestContent& operator=(const TestContent&) = delete;
  ~TestContent();
};

/// The text of a file below the source tree's content folder, "shaders/blit.vert". Throws std::runtime_error when
/// it can't be read.
std::string ReadContent(std::string_view path);

}  // namespace TestSupport
