#include "platform/sdl_subsystem.h"

#include <SDL.h>

#include <utility>

namespace Platform {

void ApplySdlHints() {
  // Quit signals are ours (see events.h); SDL's handler would turn them into SDL_QUIT behind our back.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A finger is a pointer of its own; a mouse stays pointer 0. Neither imitates the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Closing the window is a request the game answers; it is not also a quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The compositor must not be disabled for a windowed game.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

SdlSubsystem::SdlSubsystem(std::uint32_t flags) {
  ApplySdlHints();
  if (SDL_InitSubSystem(flags) == 0) flags_ = flags;
}

SdlSubsystem::SdlSubsystem(SdlSubsystem&& other) noexcept : flags_(std::exchange(other.flags_, 0)) {}

SdlSubsystem& SdlSubsystem::operator=(SdlSubsystem&& other) noexcept {
  if (this != &other) {
    if (flags_ != 0) SDL_QuitSubSystem(flags_);
    flags_ = std::exchange(other.flags_, 0);
  }
  return *this;
}

SdlSubsystem::~SdlSubsystem() {
  if (flags_ != 0) SDL_QuitSubSystem(flags_);
}

}  // namespace Platform
