/*
 * Drives one simulated finger from two key states and the mouse, adding it on first use and
 * removing it when neither key is held.
 */
#include "foundation/behaviours/try_simulate_touch.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace Kelvorin {

void TrySimulateTouch::Place(Engine::Vector2 position) {
  if (finger_ < 0) {
    finger_ = Engine::Input::AddSimulatedFinger(position);
  } else {
    Engine::Input::MoveSimulatedFinger(finger_, position);
  }
}

void TrySimulateTouch::Perform(bool pinchTwistKey, bool multiDragKey, Engine::Vector2 mousePosition) {
  if (multiDragKey) {
    Place(mousePosition);
    // Multi-drag wins over pinching and leaves the pinch state untouched.
    return;
  }
  _isPinching = pinchTwistKey;
  if (_isPinching && !_wasPinching) {
    // Both anchors are taken only on the frame the key goes down, as later positions are measured
    // from them.
    _startMousePosition = mousePosition;
    _startFingerPosition = mousePosition - Engine::Vector2(0, static_cast<float>(Engine::Screen::Height()) / 10);
  }
  if (_isPinching) {
    // On a screen 1000 high, a pinch begun at (500, 400) puts the finger at (500, 300); moving the
    // mouse to (520, 450) puts it at (480, 250), so the midpoint stays at (500, 350).
    Place(_startFingerPosition - (mousePosition - _startMousePosition));
  } else if (finger_ >= 0) {
    Engine::Input::RemoveSimulatedFinger(finger_);
    finger_ = -1;
  }
  _wasPinching = _isPinching;
}

void TrySimulateTouch::Reset() {
  if (finger_ >= 0) Engine::Input::RemoveSimulatedFinger(finger_);
  finger_ = -1;
  _isPinching = _wasPinching = false;
}

}  // namespace Kelvorin
