/*
 * Gathers what the program must react to from three sources, code that calls Push, the quit
 * signals and SDL's queue, and hands it out as one list of Events. Poll drains them in that order,
 * and Translate turns an SDL event into at most one Event or drops it. The signal handler only
 * touches the two atomics, which Poll reads through TakeQuitSignal. The pushed queue has its own
 * mutex, so Push may come from another thread, while the finger table is used by Poll alone and
 * has no lock.
 */
#include "platform/events.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/sdl_subsystem.h"
#include "platform/touch_pointers.h"

namespace Platform {
namespace {

// Counts signals for the whole life of the program. TakeQuitSignal clears only the flag below, so
// a second signal is recognised even after the first was taken.
std::atomic<int> quitSignals{0};
std::atomic<bool> quitPending{false};
// A handler may interrupt a thread in the middle of an atomic operation; an atomic built on a lock
// could then deadlock.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

extern "C" void OnQuitSignal(int signal) {
  // A second signal while the first is still being answered ends the program the default way.
  if (quitSignals.fetch_add(1) > 0) {
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its own handler runs, so the raised one stays pending and takes
    // its default action once this handler returns.
    std::raise(signal);
    return;
  }
  quitPending.store(true);
}

}  // namespace

void InstallQuitSignalHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Restartable system calls that the signal interrupts carry on instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool TakeQuitSignal() { return quitPending.exchange(false); }

struct EventPump::State {
  SdlSubsystem Events{SDL_INIT_EVENTS};
  // Not owned: the window has to outlive the last Poll. Null means that events of every window are
  // accepted.
  const Window* Target = nullptr;
  std::mutex PushedMutex;
  std::deque<Event> Pushed;
  TouchPointers Fingers;

  // Window id 0 means that SDL tied the event to no window, so it is let through. With a target of
  // id 2, an event for 3 is foreign, one for 0 or 2 is not.
  bool ForOtherWindow(Uint32 windowId) const { return Target && windowId != 0 && windowId != Target->Id(); }

  float Density() const { return Target ? Target->Density() : 1.0f; }

  // With a density of 1.5, the window point (100, 40) becomes the drawable point (150, 60).
  Event At(EventKind kind, int pointer, float x, float y) const {
    const float density = Density();
    return {.Kind = kind, .Pointer = pointer, .Position = {x, y}, .DrawablePosition = {x * density, y * density}};
  }

  void Translate(const SDL_Event& sdl, std::vector<Event>& out) {
    switch (sdl.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& button = sdl.button;
        // SDL also makes mouse events out of touches. The finger cases below report those, so
        // without this test one tap would arrive twice.
        if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
        if (ForOtherWindow(button.windowID)) return;
        const bool down = sdl.type == SDL_MOUSEBUTTONDOWN;
        Event event = At(down ? EventKind::PointerDown : EventKind::PointerUp, 0, float(button.x), float(button.y));
        event.Pressed = down;
        out.push_back(event);
        return;
      }
      case SDL_MOUSEMOTION: {
        const SDL_MouseMotionEvent& motion = sdl.motion;
        if (motion.which == SDL_TOUCH_MOUSEID || ForOtherWindow(motion.windowID)) return;
        Event event = At(EventKind::PointerMove, 0, float(motion.x), float(motion.y));
        event.Pressed = (motion.state & SDL_BUTTON_LMASK) != 0;
        out.push_back(event);
        return;
      }
      case SDL_MOUSEWHEEL: {
        const SDL_MouseWheelEvent& wheel = sdl.wheel;
        if (wheel.which == SDL_TOUCH_MOUSEID || ForOtherWindow(wheel.windowID)) return;
        Event event = At(EventKind::Wheel, 0, float(wheel.mouseX), float(wheel.mouseY));
        // A flipped wheel reports reversed values; the sign turns them back, so a flipped preciseY
        // of -1 gives 1.
        const float sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        event.Wheel = {wheel.preciseX * sign, wheel.preciseY * sign};
        out.push_back(event);
        return;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& finger = sdl.tfinger;
        if (ForOtherWindow(finger.windowID)) return;
        const TouchPointers::Finger key{finger.touchId, finger.fingerId};
        // Only a finger going down is entered in the table. The window test comes first, so
        // fingers on other windows take no pointer id.
        const std::optional<int> pointer = sdl.type == SDL_FINGERDOWN ? Fingers.Down(key)
                                           : sdl.type == SDL_FINGERUP ? Fingers.Up(key)
                                                                      : Fingers.Find(key);
        if (!pointer) return;  // A finger that touched before this pump started.
        const PixelSize size = Target ? Target->LogicalSize() : PixelSize{1, 1};
        const EventKind kind = sdl.type == SDL_FINGERDOWN ? EventKind::PointerDown
                               : sdl.type == SDL_FINGERUP ? EventKind::PointerUp
                                                          : EventKind::PointerMove;
        // SDL gives finger positions as fractions of the window: 0.25 across a width of 800 is
        // 200. With no window the size is 1 by 1 and the fraction stays as it is.
        Event event = At(kind, *pointer, finger.x * float(size.Width), finger.y * float(size.Height));
        event.Pressed = sdl.type != SDL_FINGERUP;
        out.push_back(event);
        return;
      }
      case SDL_KEYDOWN: {
        const SDL_KeyboardEvent& key = sdl.key;
        Platform::Key name = Platform::Key::Other;
        if (key.keysym.sym == SDLK_ESCAPE) name = Platform::Key::Escape;
        if (key.keysym.sym == SDLK_AC_BACK) name = Platform::Key::Back;
        if (name == Platform::Key::Other || ForOtherWindow(key.windowID)) return;
        out.push_back({.Kind = EventKind::KeyDown, .Key = name, .Repeat = key.repeat != 0});
        return;
      }
      case SDL_WINDOWEVENT: {
        if (ForOtherWindow(sdl.window.windowID)) return;
        switch (sdl.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back({.Kind = EventKind::FocusGained}); return;
          case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back({.Kind = EventKind::FocusLost}); return;
          case SDL_WINDOWEVENT_MINIMIZED: out.push_back({.Kind = EventKind::Minimised}); return;
          case SDL_WINDOWEVENT_RESTORED: out.push_back({.Kind = EventKind::Restored}); return;
          case SDL_WINDOWEVENT_CLOSE: out.push_back({.Kind = EventKind::CloseRequested}); return;
          case SDL_WINDOWEVENT_EXPOSED: out.push_back({.Kind = EventKind::Exposed}); return;
          // SDL sends this for resizes by the user and by the program. Its narrower RESIZED event
          // ends in the default branch, so one resize is not reported twice.
          case SDL_WINDOWEVENT_SIZE_CHANGED: {
            Event event{.Kind = EventKind::Resized, .Size = {sdl.window.data1, sdl.window.data2}};
            event.DrawableSize = Target ? Target->DrawableSize() : event.Size;
            out.push_back(event);
            return;
          }
          default: return;
        }
      }
      case SDL_QUIT: out.push_back({.Kind = EventKind::QuitRequested}); return;
      default: return;
    }
  }
};

// The state starts SDL's events before the handlers are installed, so these replace any that SDL
// put in place for the same signals.
EventPump::EventPump(const Window* window) : state_(std::make_unique<State>()) {
  state_->Target = window;
  InstallQuitSignalHandlers();
}

// Defaulted here, where State is complete; the unique_ptr could not delete it from the header.
EventPump::~EventPump() = default;

std::vector<Event> EventPump::Poll() {
  std::vector<Event> events;
  {
    const std::scoped_lock lock(state_->PushedMutex);
    events.assign(state_->Pushed.begin(), state_->Pushed.end());
    state_->Pushed.clear();
  }
  if (TakeQuitSignal()) events.push_back({.Kind = EventKind::QuitRequested});
  if (state_->Events.Valid()) {
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) state_->Translate(sdl, events);
  }
  return events;
}

void EventPump::Wait(double seconds) {
  {
    const std::scoped_lock lock(state_->PushedMutex);
    if (!state_->Pushed.empty()) return;
  }
  // Negative times count as 0 and fractions are cut: 0.0165 s waits 16 ms.
  const int milliseconds = static_cast<int>(std::max(0.0, seconds) * 1000);
  if (state_->Events.Valid()) {
    // The null pointer leaves the event in SDL's queue for the next Poll.
    SDL_WaitEventTimeout(nullptr, milliseconds);
  } else {
    // Without SDL's events the full time is slept, so a loop around Wait does not spin.
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
}

void EventPump::Push(const Event& event) {
  const std::scoped_lock lock(state_->PushedMutex);
  state_->Pushed.push_back(event);
}

}  // namespace Platform
