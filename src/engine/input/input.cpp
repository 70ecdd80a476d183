/*
 * Turns queued pointer changes into a list of fingers and one gesture per frame. Feed and the
 * simulated-finger calls append to the queue, and Update is what applies it. Update first ages the
 * fingers already listed, then applies the changes in order, decides taps and holds, measures the
 * gesture and finally raises the events. All state is static and shared, so this order matters:
 * each step reads what the one before it left behind.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"

namespace Engine {

bool Finger::IsOverUi() const { return Input::IsOverUi(ScreenPosition); }

void Input::Feed(const Platform::Event& event) {
  using Kind = Platform::EventKind;
  // Positions are converted when the event arrives, not when it is applied, so a mapping or screen
  // size set later does not affect events already queued.
  const auto place = [&] {
    const Vector2 drawable{event.DrawablePosition.X, event.DrawablePosition.Y};
    return mapping_ ? mapping_(drawable) : Screen::FromDrawableTopLeft(drawable);
  };
  switch (event.Kind) {
    case Kind::PointerDown: queue_.push_back({Change::Down, event.Pointer, place(), {}, false}); return;
    case Kind::PointerUp: queue_.push_back({Change::Up, event.Pointer, place(), {}, false}); return;
    case Kind::PointerMove: {
      // The mouse moves also with its button up; that only moves the pointer.
      const bool hover = event.Pointer == 0 && !event.Pressed;
      queue_.push_back({hover ? Change::Hover : Change::Move, event.Pointer, place(), {}, false});
      return;
    }
    case Kind::Wheel: queue_.push_back({Change::Wheel, 0, place(), {event.Wheel.X, event.Wheel.Y}, false}); return;
    default: return;
  }
}

Finger* Input::Active(int index) {
  for (auto& finger : fingers_)
    if (finger->Index == index && !finger->Up) return finger.get();
  return nullptr;
}

void Input::Apply(const Queued& change) {
  // Wheel changes are queued with index 0, so a wheel alone marks the mouse as present, but it
  // leaves mousePosition_ as it was.
  if (change.Index == 0 && !change.Simulated) {
    hasMouse_ = true;
    if (change.Kind != Change::Wheel) mousePosition_ = change.Position;
  }
  switch (change.Kind) {
    case Change::Down: {
      // A lift that never arrived (focus lost mid-press) ends the earlier finger here.
      if (Finger* stale = Active(change.Index)) stale->Up = true;
      // Each finger has its own allocation, so pointers to it stay valid when the vector grows.
      // They end when the finger is erased.
      auto finger = std::make_unique<Finger>();
      finger->Index = change.Index;
      finger->ScreenPosition = finger->LastScreenPosition = finger->StartScreenPosition = change.Position;
      finger->Down = true;
      finger->Simulated = change.Simulated;
      // Tested once, at the landing point. Sliding on or off the UI later does not change whether
      // the finger takes part in gestures.
      finger->StartedOverUi = IsOverUi(change.Position);
      fingers_.push_back(std::move(finger));
      return;
    }
    case Change::Move:
    case Change::Up: {
      Finger* finger = Active(change.Index);
      // A move or lift for an index that is not down is dropped, such as a second lift.
      if (!finger) return;
      // This adds up the path, not the displacement: 10 pixels right and 10 back count as 20, over
      // the default limit of 12, so the finger can neither tap nor begin a hold.
      finger->TotalMovement += glm::distance(finger->ScreenPosition, change.Position);
      finger->ScreenPosition = change.Position;
      if (change.Kind == Change::Up) finger->Up = true;
      return;
    }
    case Change::Wheel:
      wheelPosition_ = change.Position;
      if (IsOverUi(change.Position)) {
        wheelScroll_ += change.Wheel;
      } else {
        // Notches multiply, so opposite ones cancel: at 1.1, two notches away give 1.21 and two
        // back return to 1.
        wheelPinchFactor_ *= std::pow(wheelPinch_, change.Wheel.y);
      }
      return;
    case Change::Hover: return;
  }
}

// Runs after all of the frame's changes, so a finger pressed and lifted within one Update has age
// 0 and can still tap. With the defaults, a still finger lifted at 0.3 seconds is too late for a
// tap and too early for a hold, so it is neither.
void Input::Decide(Finger& finger) {
  const bool still = finger.TotalMovement <= stillDistance_;
  if (!finger.Up && !finger.Holding && still && finger.Age >= holdSeconds_) finger.Holding = finger.HoldBegan = true;
  finger.Tap = finger.Up && !finger.Holding && still && finger.Age <= tapSeconds_;
}

void Input::Update(float realSeconds) {
  // Fingers lifted in the previous Update leave here, having stayed listed for one frame.
  std::erase_if(fingers_, [](const auto& finger) { return finger->Up; });
  for (auto& finger : fingers_) {
    // Set before the queue is applied, so several moves in one frame add up to a single
    // ScreenDelta.
    finger->LastScreenPosition = finger->ScreenPosition;
    finger->Down = finger->HoldBegan = false;
    finger->Age += realSeconds;
  }
  wheelScroll_ = Vector2(0);
  wheelPinchFactor_ = 1;
  // The queue is emptied before its changes are applied, so anything queued by the over-UI test or
  // a listener waits for the next Update.
  const std::vector<Queued> queued = std::move(queue_);
  queue_.clear();
  for (const Queued& change : queued) Apply(change);
  for (auto& finger : fingers_) Decide(*finger);

  const std::vector<const Finger*> gesturing = FingersDown(true);
  gesture_ = GestureOf(gesturing);
  gesture_.Pinch *= wheelPinchFactor_;
  // Without fingers the gesture has no centre of its own. Setting both centres to the pointer lets
  // the wheel zoom about it while Delta stays zero.
  if (gesture_.FingerCount == 0 && wheelPinchFactor_ != 1) gesture_.Center = gesture_.LastCenter = wheelPosition_;
  Raise();
}

void Input::Raise() {
  for (const Finger* finger : Fingers()) {
    // These are separate checks because one finger can be both Down and Up in a frame. It then
    // raises its down event before its up event.
    if (finger->Down) FingerDown.Invoke(*finger);
    if (finger->HoldBegan) FingerHoldBegin.Invoke(*finger);
    if (finger->Holding && !finger->Up) FingerHold.Invoke(*finger);
    if (!finger->Up) continue;
    FingerUp.Invoke(*finger);
    if (finger->Tap) FingerTap.Invoke(*finger);
    if (finger->Holding) FingerHoldEnd.Invoke(*finger);
  }
  // Copies: a listener may reset the input.
  const Engine::Gesture gesture = gesture_;
  if (gesture.Pinch != 1) Pinched.Invoke(gesture.Pinch);
  if (gesture.Delta != Vector2(0)) {
    Dragged.Invoke(gesture.Delta);
    if (gesture.FingerCount >= 2) MultiDragged.Invoke(gesture.Delta);
  }
}

std::vector<const Finger*> Input::Fingers() {
  std::vector<const Finger*> all;
  all.reserve(fingers_.size());
  for (const auto& finger : fingers_) all.push_back(finger.get());
  return all;
}

std::vector<const Finger*> Input::FingersDown(bool ignoreStartedOverUi) {
  std::vector<const Finger*> down;
  for (const auto& finger : fingers_)
    if (!finger->Up && !(ignoreStartedOverUi && finger->StartedOverUi)) down.push_back(finger.get());
  return down;
}

const Finger* Input::FindFinger(int index) {
  // A finger still down wins over a lifted one of the same index.
  if (const Finger* active = Active(index)) return active;
  for (const auto& finger : fingers_)
    if (finger->Index == index) return finger.get();
  return nullptr;
}

int Input::AddSimulatedFinger(Vector2 screen) {
  // The counter rises until Reset, so a removed finger's index is not handed out again before
  // then.
  const int index = nextSimulated_++;
  queue_.push_back({Change::Down, index, screen, {}, true});
  return index;
}

void Input::MoveSimulatedFinger(int index, Vector2 screen) {
  queue_.push_back({Change::Move, index, screen, {}, true});
}

void Input::RemoveSimulatedFinger(int index) {
  const Finger* finger = FindFinger(index);
  const Vector2 at = finger ? finger->ScreenPosition : Vector2(0);
  // The lift happens where the latest queued move put it.
  Vector2 last = at;
  // The last match wins. A finger added and removed before any Update is not listed yet, so its
  // queued Down supplies the position instead of the zero fallback.
  for (const Queued& change : queue_)
    if (change.Index == index) last = change.Position;
  queue_.push_back({Change::Up, index, last, {}, true});
}

void Input::SetScreenMapping(ScreenMapping mapping) { mapping_ = std::move(mapping); }

void Input::Reset() {
  fingers_.clear();
  queue_.clear();
  mapping_ = nullptr;
  overUi_ = nullptr;
  gesture_ = {};
  wheelScroll_ = wheelPosition_ = mousePosition_ = Vector2(0);
  wheelPinchFactor_ = 1;
  hasMouse_ = false;
  // This value and the settings below repeat the initializers in the class, so a changed default
  // must be changed in both places.
  nextSimulated_ = kFirstSimulatedFinger;
  holdSeconds_ = 0.5F;
  tapSeconds_ = 0.25F;
  stillDistance_ = 12;
  wheelPinch_ = 1.1F;
  for (auto* event : {&FingerDown, &FingerUp, &FingerTap, &FingerHoldBegin, &FingerHold, &FingerHoldEnd}) {
    event->RemoveAllListeners();
    event->Persistent().clear();
  }
  Pinched.RemoveAllListeners();
  Pinched.Persistent().clear();
  for (auto* event : {&Dragged, &MultiDragged}) {
    event->RemoveAllListeners();
    event->Persistent().clear();
  }
}

}  // namespace Engine
