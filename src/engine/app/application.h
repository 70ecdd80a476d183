#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_library.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/window.h"

namespace Platform {
class AudioDevice;
}

namespace Engine {

struct ApplicationOptions {
  /// The one screen size the game sees for the whole run, in game pixels.
  Platform::PixelSize ScreenSize{540, 960};
  /// The window's own size; empty takes the screen size. The game screen is drawn into it scaled to fit, centred.
  Platform::PixelSize WindowSize{};
  /// No window on the desktop: a hidden one with a GL context, no sound device, frames only when asked.
  bool Headless = false;
  std::string Title = "Tessary";
};

/// The frame loop: platform events, clocks, the component passes, routines, rendering and sound.
///
/// Pause and resume come from focus and minimising, once per change; the first focus is no resume. Quit comes from
/// closing the window or a quit signal and runs before the scene and the GL context go.
class Application {
 public:
  /// Throws `Platform::WindowError` when there is no GL ES 3 context.
  Application(ApplicationOptions options, const Platform::Clock& clock);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current() { return current_; }

  Platform::Window& Window() { return window_; }
  Platform::EventPump& Events() { return events_; }
  Mixer& Audio() { return mixer_; }
  Graphics& GetGraphics() { return *graphics_; }
  bool HasAudioDevice() const { return device_ != nullptr; }

  /// Whether a frame is drawn: not at all, only when it would look different from the frame drawn last, or always.
  enum class Drawing { None, IfChanged, Always };
  /// One frame of `seconds` real time: events, then the passes in order. The `BeforeDraw` passes (layout) run in
  /// every frame, so that a frame that is not drawn still lays out what a drawn one would; the drawing passes only
  /// when drawing. Returns whether the frame was drawn.
  bool Frame(double seconds, Drawing drawing);
  void Frame(double seconds, bool draw) { Frame(seconds, draw ? Drawing::Always : Drawing::None); }
  /// Lays out and draws the current scene into the back buffer. Returns whether it drew; when it did not, the back
  /// buffer still holds the frame drawn last, which looks the same, unless it was presented since.
  bool Draw(Drawing drawing = Drawing::Always);
  /// The game screen as last drawn, RGBA with rows from the top, at the drawable's resolution.
  std::vector<uint8_t> ReadScreen(int& width, int& height);
  /// Waits for the GPU to finish the frame; for timing.
  void Finish() { graphics_->Finish(); }
  void Present() { window_.SwapBuffers(); }

  void Pause();
  void Resume();
  bool IsPaused() const { return paused_; }
  /// Paused by the platform itself, minimised or without focus; a pause the game raised (an ad's) is not.
  bool InBackground() const { return paused_ && (minimised_ || !focused_); }
  /// Runs the quit hooks once; afterwards `QuitRequested` holds.
  void Quit();
  bool QuitRequested() const { return quit_; }

  /// Runs on the desktop until quit, at 60 frames a second, of which only those that change the picture are drawn
  /// and presented. Returns the exit status.
  int Run();

  /// Extra work of the frame, in the order added, at the given point: the folders above the engine hook in here.
  /// `BeforeDraw` runs in every frame, drawn or not; `Draw` and `AfterDraw` only when the frame is drawn. Whether a
  /// frame has changed is known by running the drawing passes once while the graphics only sign
  /// (`Graphics::IsSigning`), so those passes run twice in a frame that is drawn after that test; all they do
  /// besides drawing must bear being done twice.
  enum class Phase { BeforeUpdate, AfterUpdate, BeforeDraw, Draw, AfterDraw };
  void AddPass(Phase phase, std::function<void()> pass);
  /// Called on every pause (true) and resume (false), after the components have heard of it.
  void AddPauseListener(std::function<void(bool paused)> listener);
  /// Called for every platform event before the application's own handling.
  void AddEventListener(std::function<void(const Platform::Event&)> listener);

 private:
  void HandleEvents();
  void RunPasses(Phase phase);
  /// The drawing passes, after the layout. Returns whether it drew.
  bool DrawLaidOut(Drawing drawing);
  void RunDrawingPasses();

  static inline Application* current_ = nullptr;
  ApplicationOptions options_;
  const Platform::Clock& clock_;
  Platform::Window window_;
  Platform::EventPump events_;
  ShaderLibrary shaders_;
  std::unique_ptr<Graphics> graphics_;
  Mixer mixer_;
  std::unique_ptr<Platform::AudioDevice> device_;
  std::vector<std::pair<Phase, std::function<void()>>> passes_;
  std::vector<std::function<void(const Platform::Event&)>> eventListeners_;
  std::vector<std::function<void(bool)>> pauseListeners_;
  double lastFrame_ = 0;
  bool paused_ = false;
  bool hadFocus_ = false;
  bool minimised_ = false;
  bool focused_ = true;
  bool quit_ = false;
  /// A new window size came in since the flag was last cleared.
  bool resized_ = false;
  /// The signature of the frame drawn last; empty before the first, or when the window needs its picture again
  /// (a new size, uncovered, restored).
  std::optional<uint64_t> lastDrawn_;
};

}  // namespace Engine
