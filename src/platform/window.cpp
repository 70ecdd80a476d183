/*
 * Starts SDL video, opens a window with an OpenGL ES 3 context and afterwards forwards calls to
 * both. The constructor's order matters: video first, then the GL attributes, which SDL reads when
 * it creates the window and context, then the version check and the swap interval. What it makes
 * is held in State, so a throw at a later step releases the earlier ones through State's
 * destructor. The methods use state_ without a check, so a moved-from Window may just be destroyed
 * or assigned to.
 */
#include "platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "platform/log.h"
#include "platform/sdl_subsystem.h"

namespace Platform {
namespace {

// A headless start tries the offscreen driver first and falls back to the default one with a
// warning; WindowError is thrown when that start fails too.
SdlSubsystem StartVideo(bool headless) {
  ApplySdlHints();
  // Being set is what counts: even an empty value keeps the offscreen attempt from running.
  const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (headless && !driverChosen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SdlSubsystem video(SDL_INIT_VIDEO);
    // The driver is picked during the start above, so the hint has done its work. Left in place it
    // would force the same driver on the fallback below and on later starts.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (video.Valid()) return video;
    Log::Warning(fmt::format("offscreen video driver unavailable ({}); trying a hidden window", SDL_GetError()));
  }
  SdlSubsystem video(SDL_INIT_VIDEO);
  if (!video.Valid()) throw WindowError(fmt::format("cannot start video: {}", SDL_GetError()));
  return video;
}

// Has an effect on windows and contexts created afterwards. The reset clears what earlier code
// asked for, and the sizes are minimums, so the driver may give more bits.
void RequestGlesAttributes() {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

/// SDL unloads the EGL library when video stops, and the GL driver goes with it: the driver's lasting allocations
/// are then lost (a leak checker reports them) and the next window loads it all again. Keeps them resident instead.
void KeepGlDriverLoaded() {
  std::vector<std::string> names;
  // Gathers the names first, so that dlopen is not called from within the walk over the loaded
  // libraries.
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        const std::string_view path = info->dlpi_name ? info->dlpi_name : "";
        // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path counts as
        // the file name. "/usr/lib/libEGL.so.1" gives "libEGL.so.1".
        const std::string_view file = path.substr(path.rfind('/') + 1);
        if (file.starts_with("libEGL") || file.starts_with("libGL") || file.starts_with("libglapi") ||
            file.starts_with("libgallium") || file.ends_with("_dri.so"))
          static_cast<std::vector<std::string>*>(found)->emplace_back(path);
        // Any other value would end the walk early.
        return 0;
      },
      &names);
  // RTLD_NOLOAD keeps this from loading anything new; RTLD_NODELETE marks the library already in
  // memory as one not to unload.
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// glGetString answers null without a current context, and a std::string must not be built from
// null.
std::string GlString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}

}  // namespace

struct Window::State {
  SdlSubsystem Video;
  SDL_Window* Handle = nullptr;
  SDL_GLContext Context = nullptr;
  bool VSync = false;
  bool Headless = false;

  // Runs before the members are destroyed, so the context and then the window go while Video is
  // still held. Either may be null after a constructor that threw half-way.
  ~State() {
    if (Context) SDL_GL_DeleteContext(Context);
    if (Handle) SDL_DestroyWindow(Handle);
  }
};

Window::Window(const WindowOptions& options) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.Headless = options.Headless;
  state.Video = StartVideo(options.Headless);
  RequestGlesAttributes();

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.Headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  state.Handle = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.Size.Width, options.Size.Height, flags);
  if (!state.Handle) throw WindowError(fmt::format("cannot open a GL ES window: {}", SDL_GetError()));

  state.Context = SDL_GL_CreateContext(state.Handle);
  if (!state.Context) throw WindowError(fmt::format("cannot get an OpenGL ES 3.0 context: {}", SDL_GetError()));
  if (SDL_GL_MakeCurrent(state.Handle, state.Context) != 0)
    throw WindowError(fmt::format("cannot make the OpenGL ES context current: {}", SDL_GetError()));

  const std::string version = GlString(GL_VERSION);
  // A created context is no proof of its version. "OpenGL ES 3.2" passes, while "OpenGL ES 2.0" or
  // an empty string throws.
  if (!std::string_view(version).starts_with("OpenGL ES 3"))
    throw WindowError(fmt::format("cannot get an OpenGL ES 3.0 context: the driver gave \"{}\"", version));

  // Placed after the context is made, since the driver's libraries have been loaded by then.
  KeepGlDriverLoaded();

  // SDL answers 0 for an interval it accepted. VSync records whether either attempt worked, so it
  // can be false although the options asked for it.
  if (options.VSync) {
    // Adaptive sync first; plain sync when the driver has no late-swap tearing.
    state.VSync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  } else {
    SDL_GL_SetSwapInterval(0);
  }
}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// State.
Window::Window(Window&&) noexcept = default;
Window& Window::operator=(Window&&) noexcept = default;
Window::~Window() = default;

PixelSize Window::LogicalSize() const {
  PixelSize size;
  SDL_GetWindowSize(state_->Handle, &size.Width, &size.Height);
  return size;
}

PixelSize Window::DrawableSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(state_->Handle, &size.Width, &size.Height);
  return size;
}

float Window::Density() const {
  const PixelSize logical = LogicalSize();
  // Avoids a division by zero. Otherwise the widths alone decide: 1080 pixels over 540 units give
  // 2.
  if (logical.Width <= 0) return 1.0f;
  return static_cast<float>(DrawableSize().Width) / static_cast<float>(logical.Width);
}

std::uint32_t Window::Id() const { return SDL_GetWindowID(state_->Handle); }
bool Window::VSync() const { return state_->VSync; }
bool Window::Headless() const { return state_->Headless; }
// Reads from the context current on the calling thread, so with several windows MakeCurrent has to
// come first.
std::string Window::GlVersion() const { return GlString(GL_VERSION); }
std::string Window::GlRenderer() const { return GlString(GL_RENDERER); }

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(state_->Handle, title.c_str()); }

void Window::Raise() {
  if (Headless()) return;
  SDL_RestoreWindow(state_->Handle);
  SDL_RaiseWindow(state_->Handle);
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(state_->Handle, state_->Context); }

void Window::SwapBuffers() { SDL_GL_SwapWindow(state_->Handle); }

}  // namespace Platform
