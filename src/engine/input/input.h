#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/finger.h"
#include "engine/input/gesture.h"
#include "engine/scene/scene_event.h"
#include "platform/events.h"

namespace Engine {

/// The fingers on the screen, made from platform pointer events, and the frame's gestures.
///
/// Events are fed as they arrive and take effect at the next `Update`, once per frame before the scene's Update.
/// The mouse is finger 0 while its button is down. Its wheel is a scroll where the over-UI test answers yes, and
/// otherwise a pinch about the pointer, `WheelPinchPerNotch` per notch.
class Input {
 public:
  /// Drawable pixels from the top-left to game pixels from the bottom-left.
  using ScreenMapping = std::function<Vector2(Vector2 drawableTopLeft)>;
  /// Whether a game-pixel position is over a UI element that takes input.
  using OverUiTest = std::function<bool(Vector2 screen)>;

  /// Queues a platform event. Pointer, move, up and wheel events count; the rest are ignored.
  static void Feed(const Platform::Event& event);
  /// Applies the queued events, advances ages by `realSeconds`, decides taps and holds, then raises the events.
  static void Update(float realSeconds);

  /// Every listed finger, lifted ones included, in the order they went down.
  static std::vector<const Finger*> Fingers();
  /// The fingers still down; with `ignoreStartedOverUi` those that went down on the UI are left out.
  static std::vector<const Finger*> FingersDown(bool ignoreStartedOverUi = false);
  /// The listed finger of that index, or nullptr.
  static const Finger* FindFinger(int index);

  /// The frame's gesture of the fingers down that did not start over the UI, with the wheel's pinch folded in:
  /// with no finger down the wheel's pinch is centred on the pointer.
  static const Engine::Gesture& Gesture() { return gesture_; }
  /// The wheel's scroll this frame over the UI (notches, y away from the user), and where the pointer was.
  static Vector2 WheelScroll() { return wheelScroll_; }
  static Vector2 WheelPosition() { return wheelPosition_; }
  /// Whether the wheel pinched this frame with no finger down: a desktop's stand-in for a two-finger pinch.
  static bool WheelPinching() { return wheelPinchFactor_ != 1 && gesture_.FingerCount == 0; }
  /// Where the mouse is, pressed or not; game pixels.
  static Vector2 MousePosition() { return mousePosition_; }
  /// Whether any mouse event has arrived: a touch screen alone never hovers.
  static bool HasMouse() { return hasMouse_; }

  /// Adds a finger by hand; it goes down at the next `Update`. Returns its index.
  static int AddSimulatedFinger(Vector2 screen);
  static void MoveSimulatedFinger(int index, Vector2 screen);
  static void RemoveSimulatedFinger(int index);

  static void SetScreenMapping(ScreenMapping mapping);
  static void SetOverUiTest(OverUiTest test) { overUi_ = std::move(test); }
  static bool IsOverUi(Vector2 screen) { return overUi_ && overUi_(screen); }

  /// How long a finger stays down, barely moving, before it holds. Real seconds; default 0.5.
  static float HoldSeconds() { return holdSeconds_; }
  static void SetHoldSeconds(float seconds) { holdSeconds_ = seconds; }
  /// The longest a tap may last; real seconds, default 0.25.
  static float TapSeconds() { return tapSeconds_; }
  static void SetTapSeconds(float seconds) { tapSeconds_ = seconds; }
  /// The most a finger may travel and still tap or begin holding; game pixels, default 12.
  static float StillDistance() { return stillDistance_; }
  static void SetStillDistance(float pixels) { stillDistance_ = pixels; }
  /// Pinch factor of one wheel notch away from the user; default 1.1.
  static float WheelPinchPerNotch() { return wheelPinch_; }
  static void SetWheelPinchPerNotch(float factor) { wheelPinch_ = factor; }

  // Raised in `Update`, per finger in list order: down, hold begin, hold, up, then tap or hold end.
  static inline SceneEvent<const Finger&> FingerDown;
  static inline SceneEvent<const Finger&> FingerUp;
  static inline SceneEvent<const Finger&> FingerTap;
  static inline SceneEvent<const Finger&> FingerHoldBegin;
  /// Every frame of a hold, the first included, until the lift.
  static inline SceneEvent<const Finger&> FingerHold;
  static inline SceneEvent<const Finger&> FingerHoldEnd;

  // Raised in `Update` after the finger events, from the frame's `Gesture`.
  /// Its pinch factor, in a frame where that is not 1.
  static inline SceneEvent<float> Pinched;
  /// Its centre's movement in game pixels (the fingers' mean movement), in a frame where that is not zero.
  static inline SceneEvent<Vector2> Dragged;
  /// The same movement, raised after `Dragged` and only while two or more fingers make the gesture.
  static inline SceneEvent<Vector2> MultiDragged;

  /// Forgets every finger, queued event, listener, hook and setting.
  static void Reset();

 private:
  enum class Change { Down, Move, Up, Wheel, Hover };
  struct Queued {
    Change Kind;
    int Index;
    Vector2 Position;
    Vector2 Wheel;
    bool Simulated;
  };
  static void Apply(const Queued& change);
  static Finger* Active(int index);
  static void Decide(Finger& finger);
  static void Raise();

  static inline std::vector<std::unique_ptr<Finger>> fingers_;
  static inline std::vector<Queued> queue_;
  static inline ScreenMapping mapping_;
  static inline OverUiTest overUi_;
  static inline Engine::Gesture gesture_;
  static inline Vector2 wheelScroll_{0}, wheelPosition_{0}, mousePosition_{0};
  static inline float wheelPinchFactor_ = 1;
  static inline bool hasMouse_ = false;
  static inline int nextSimulated_ = kFirstSimulatedFinger;
  static inline float holdSeconds_ = 0.5F, tapSeconds_ = 0.25F, stillDistance_ = 12, wheelPinch_ = 1.1F;
};

}  // namespace Engine
