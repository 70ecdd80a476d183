#include "engine/app/application.h"

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/app/scene_step.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/ui_screen.h"
#include "platform/audio_device.h"
#include "platform/log.h"

namespace Engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
/// How often the game looks up while it is in the background: for quit signals and real-time work.
constexpr double kBackgroundTick = 0.25;

Platform::WindowOptions WindowOptionsFor(const ApplicationOptions& options) {
  const bool ownSize = options.WindowSize.Width > 0 && options.WindowSize.Height > 0;
  return {
      .Title = options.Title, .Size = ownSize ? options.WindowSize : options.ScreenSize, .Headless = options.Headless};
}

}  // namespace

Application::Application(ApplicationOptions options, const Platform::Clock& clock)
    : options_(std::move(options)),
      clock_(clock),
      window_(WindowOptionsFor(options_)),
      events_(&window_),
      shaders_([](std::string_view path) { return Assets::ReadText(path); }),
      graphics_(std::make_unique<Graphics>(shaders_)) {
  current_ = this;
  Time::SetClock(&clock_);
  AudioSource::SetSharedMixer(&mixer_);
  Screen::SetGameSize(options_.ScreenSize.Width, options_.ScreenSize.Height);
  const auto drawable = window_.DrawableSize();
  Screen::SetDrawableSize(drawable.Width, drawable.Height);
  UiScreen::Set(Screen::Size(), Screen::PixelScale());
  if (!options_.Headless) device_ = Platform::AudioDevice::Open([this](std::span<float> out) { mixer_.Render(out); });
  Platform::InstallQuitSignalHandlers();
  lastFrame_ = clock_.RealSeconds();
}

Application::~Application() {
  // The device's thread reads the mixer; it stops first. GL objects go while the context still exists.
  device_.reset();
  graphics_.reset();
  AudioSource::SetSharedMixer(nullptr);
  if (current_ == this) current_ = nullptr;
  Time::SetClock(nullptr);
}

void Application::AddPass(Phase phase, std::function<void()> pass) { passes_.emplace_back(phase, std::move(pass)); }

void Application::AddEventListener(std::function<void(const Platform::Event&)> listener) {
  eventListeners_.push_back(std::move(listener));
}

void Application::AddPauseListener(std::function<void(bool paused)> listener) {
  pauseListeners_.push_back(std::move(listener));
}

void Application::RunPasses(Phase phase) {
  for (size_t i = 0; i < passes_.size(); ++i)
    if (passes_[i].first == phase) {
      // A pass may add passes; run a copy so that the vector can grow under it.
      const auto pass = passes_[i].second;
      Guarded(pass);
    }
}

void Application::HandleEvents() {
  using Kind = Platform::EventKind;
  if (Platform::TakeQuitSignal()) Quit();
  for (const Platform::Event& event : events_.Poll()) {
    for (size_t i = 0; i < eventListeners_.size(); ++i) Guarded([&] { eventListeners_[i](event); });
    switch (event.Kind) {
      case Kind::FocusLost:
        focused_ = false;
        Pause();
        break;
      case Kind::FocusGained:
        focused_ = true;
        // The first focus of the run is the start, not a return.
        if (hadFocus_ && !minimised_) Resume();
        hadFocus_ = true;
        break;
      case Kind::Minimised:
        minimised_ = true;
        Pause();
        break;
      case Kind::Restored:
        minimised_ = false;
        lastDrawn_.reset();
        if (focused_) Resume();
        break;
      case Kind::Exposed: lastDrawn_.reset(); break;
      case Kind::Resized:
        resized_ = true;
        lastDrawn_.reset();
        Screen::SetDrawableSize(event.DrawableSize.Width, event.DrawableSize.Height);
        UiScreen::Set(Screen::Size(), Screen::PixelScale());
        break;
      case Kind::CloseRequested:
      case Kind::QuitRequested: Quit(); break;
      default: break;
    }
    if (quit_) return;
  }
}

bool Application::Frame(double seconds, Drawing drawing) {
  HandleEvents();
  if (quit_) return false;
  bool drawn = false;
  StepScene(
      seconds, [this] { RunPasses(Phase::BeforeUpdate); }, [this] { RunPasses(Phase::AfterUpdate); },
      [this, drawing, &drawn] {
        RunPasses(Phase::BeforeDraw);
        drawn = DrawLaidOut(drawing);
      });
  if (!device_) mixer_.Advance(seconds);
  return drawn;
}

bool Application::Draw(Drawing drawing) {
  RunPasses(Phase::BeforeDraw);
  return DrawLaidOut(drawing);
}

bool Application::DrawLaidOut(Drawing drawing) {
  if (drawing == Drawing::None) return false;
  if (drawing == Drawing::IfChanged && lastDrawn_) {
    graphics_->BeginFrame(/*signOnly=*/true);
    RunDrawingPasses();
    if (graphics_->EndFrame() == *lastDrawn_) return false;
  }
  graphics_->BeginFrame(/*signOnly=*/false);
  RunDrawingPasses();
  lastDrawn_ = graphics_->EndFrame();
  return true;
}

void Application::RunDrawingPasses() {
  const Vector2Int drawable = Screen::DrawableSize();
  graphics_->SetBackBufferSize(drawable);
  graphics_->SetRenderTarget(nullptr);
  graphics_->SetViewport(PixelRect::Of(drawable));
  graphics_->Clear(Color::Black());
  const Rect viewport = Screen::Viewport();
  graphics_->SetViewport({static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
                          static_cast<int>(viewport.height)});
  RunPasses(Phase::Draw);
  RunPasses(Phase::AfterDraw);
}

std::vector<uint8_t> Application::ReadScreen(int& width, int& height) {
  const Rect viewport = Screen::Viewport();
  const PixelRect area{static_cast<int>(viewport.x), static_cast<int>(viewport.y), static_cast<int>(viewport.width),
                       static_cast<int>(viewport.height)};
  const std::vector<Color32> pixels = graphics_->ReadBackBuffer(area);
  width = area.width;
  height = area.height;
  std::vector<uint8_t> rgba(pixels.size() * 4);
  // Read-back rows count from the bottom; pictures start at the top.
  for (int row = 0; row < height; ++row)
    std::memcpy(&rgba[size_t(height - 1 - row) * width * 4], &pixels[size_t(row) * width], size_t(width) * 4);
  return rgba;
}

void Application::Pause() {
  if (paused_) return;
  paused_ = true;
  Platform::Log::Info("Application paused");
  SceneManager::BroadcastPause(true);
  Time::SetPaused(true);
  if (device_) device_->Pause();
  for (size_t i = 0; i < pauseListeners_.size(); ++i) Guarded([&] { pauseListeners_[i](true); });
}

void Application::Resume() {
  if (!paused_) return;
  paused_ = false;
  Platform::Log::Info("Application resumed");
  Time::SetPaused(false);
  if (device_) device_->Resume();
  SceneManager::BroadcastPause(false);
  for (size_t i = 0; i < pauseListeners_.size(); ++i) Guarded([&] { pauseListeners_[i](false); });
}

void Application::Quit() {
  if (quit_) return;
  quit_ = true;
  Platform::Log::Info("Application quitting");
  SceneManager::BroadcastQuit();
}

int Application::Run() {
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now();
  while (!quit_) {
    if (InBackground()) {
      // Nobody looks at the game: it waits for the platform instead of drawing sixty frames a second. It still
      // steps now and then, undrawn, for what runs on real time; a new window size is drawn at once.
      events_.Wait(kBackgroundTick);
      const double now = clock_.RealSeconds();
      const double elapsed = now - lastFrame_;
      lastFrame_ = now;
      resized_ = false;
      Frame(elapsed, false);
      if (quit_) break;
      if (resized_ && InBackground()) {
        Draw();
        Present();
      }
      next = Clock::now();
      continue;
    }
    const double now = clock_.RealSeconds();
    const double elapsed = now - lastFrame_;
    lastFrame_ = now;
    const bool drawn = Frame(elapsed, Drawing::IfChanged);
    if (quit_) break;
    // An undrawn frame leaves the window showing the last one presented, which looks the same.
    if (drawn) Present();
    // Vsync paces the loop where the display offers it; the sleep holds 60 frames a second where it does not.
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    const auto current = Clock::now();
    if (next > current) {
      std::this_thread::sleep_until(next);
    } else if (current - next > std::chrono::milliseconds(100)) {
      next = current;
    }
  }
  return 0;
}

}  // namespace Engine
