#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/window.h"

namespace Platform {

enum class EventKind {
  PointerDown,
  PointerMove,
  PointerUp,
  /// Mouse wheel; `Position` is where the pointer is, `Wheel` the scroll (y positive away from the user).
  Wheel,
  KeyDown,
  FocusLost,
  FocusGained,
  Minimised,
  Restored,
  /// `Size` and `DrawableSize` are the new sizes.
  Resized,
  /// The window's picture was lost (uncovered, or shown again) and must be drawn anew.
  Exposed,
  /// The user closed the window.
  CloseRequested,
  /// The program was told to end (SIGTERM, SIGINT, or the desktop session).
  QuitRequested,
};

enum class Key { Other, Escape, Back };

struct PointF {
  float X = 0.0f;
  float Y = 0.0f;
  friend bool operator==(const PointF&, const PointF&) = default;
};

/// One platform-neutral input or window event. Fields beyond `Kind` hold only for the kinds that name them.
struct Event {
  EventKind Kind = EventKind::PointerMove;
  /// Pointer events: 0 is the mouse; each touching finger has its own id from 1 up, free again after its PointerUp.
  int Pointer = 0;
  /// Pointer and wheel events: window units from the top-left.
  PointF Position;
  /// The same point in drawable pixels from the top-left.
  PointF DrawablePosition;
  /// PointerMove: whether the pointer is pressed (a mouse may move without).
  bool Pressed = false;
  PointF Wheel;
  Platform::Key Key = Platform::Key::Other;
  bool Repeat = false;
  PixelSize Size;
  PixelSize DrawableSize;

  friend bool operator==(const Event&, const Event&) = default;
};

/// Installs SIGTERM and SIGINT handlers that only raise a flag (async-signal-safe). Idempotent. Once one signal has
/// arrived, the next ends the program the default way, so a program stuck on its way out can still be stopped.
void InstallQuitSignalHandlers();
/// Whether a quit signal has arrived and has not been taken yet; taking it clears it.
bool TakeQuitSignal();

/// Turns SDL's events into Events. Pushed events come first, in push order, then SDL's.
/// Positions are mapped through `window`; with none, drawable and window units are the same.
class EventPump {
 public:
  explicit EventPump(const Window* window = nullptr);
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;
  ~EventPump();

  /// Everything pending, oldest first. Never blocks.
  std::vector<Event> Poll();
  /// Queues a synthetic event for the next Poll. Any thread may push.
  void Push(const Event& event);
  /// Sleeps until an event is pending or `seconds` have passed, whichever comes first; takes no event.
  void Wait(double seconds);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace Platform
