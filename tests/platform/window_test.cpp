/*
 * Opens real windows to check both outcomes of start-up: a headless window with a context that
 * draws, and an error fit for a single line when no video driver can be had.
 */
#include "platform/window.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/scoped_variable.h"

namespace Platform {
namespace {

TEST(Window, HeadlessWindowHasWorkingGlesContext) {
  Window window({.Size = {540, 960}, .Headless = true});

  EXPECT_EQ(window.LogicalSize(), (PixelSize{540, 960}));
  EXPECT_GE(window.Density(), 1.0f);
  // The drawable is in physical pixels: at density 2 the width of 540 becomes 1080. A fractional
  // product is cut, not rounded.
  EXPECT_EQ(window.DrawableSize().Width, static_cast<int>(540 * window.Density()));

  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  // Comparing 11 characters accepts every 3.x version.
  EXPECT_EQ(std::string(version).substr(0, 11), "OpenGL ES 3") << version;
  EXPECT_EQ(window.GlVersion(), version);

  // The context draws: a cleared framebuffer reads back the clear colour.
  glViewport(0, 0, 4, 4);
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  unsigned char pixel[4] = {};
  // Read before `SwapBuffers`, since the back buffer's contents are not guaranteed afterwards.
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(pixel[0], 255);
  EXPECT_EQ(pixel[1], 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  window.SwapBuffers();
}

TEST(Window, NoVideoDeviceThrowsOneClearLine) {
  // Declared outside the `try`, so the variable is still set while the window is being opened, and
  // is put back even when the test fails.
  const Testing::ScopedVariable driver("SDL_VIDEODRIVER", "no-such-driver");
  try {
    Window window({.Headless = true});
    FAIL() << "opened a window without a video driver";
  } catch (const WindowError& error) {
    EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
    // `rfind` from position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(std::string(error.what()).rfind("cannot start video: ", 0), 0u) << error.what();
  }
}

}  // namespace
}  // namespace Platform
