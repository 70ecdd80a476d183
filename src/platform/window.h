#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Platform {

/// A width and height in whole pixels or window units.
struct PixelSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct WindowOptions {
  std::string Title = "Tessary";
  /// Logical size in window units; the drawable may be larger on a high-density screen.
  PixelSize Size{540, 960};
  /// Hidden window on the offscreen video driver (unless SDL_VIDEODRIVER names another), still with a GL ES 3 context.
  bool Headless = false;
  bool VSync = true;
};

/// The window or its GL context could not be made. The message is one line fit to print before exiting.
struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A resizable, high-DPI aware window with a current OpenGL ES 3.0 context. Owns both; move-only.
class Window {
 public:
  /// Throws WindowError when there is no video device or no GL ES 3.0 context.
  explicit Window(const WindowOptions& options = {});
  Window(Window&&) noexcept;
  Window& operator=(Window&&) noexcept;
  ~Window();

  /// Size in window units; pointer positions are in these.
  PixelSize LogicalSize() const;
  /// Size of the default framebuffer in pixels.
  PixelSize DrawableSize() const;
  /// Drawable pixels per window unit (1 on an ordinary screen, 2 on a doubled one).
  float Density() const;
  /// SDL's id of the window, for matching window events.
  std::uint32_t Id() const;
  bool VSync() const;
  bool Headless() const;
  /// The GL_VERSION and GL_RENDERER strings of the context.
  std::string GlVersion() const;
  std::string GlRenderer() const;

  void SetTitle(const std::string& title);
  /// Restores the window when minimised and asks the desktop to bring it to the front; the desktop may decline.
  void Raise();
  /// Makes this window's context current on the calling thread.
  void MakeCurrent();
  /// Presents the frame; waits for the display when vsync is on.
  void SwapBuffers();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Platform
