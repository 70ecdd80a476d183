#pragma once

#include "engine/core/math.h"

namespace Kelvorin {

/// A development aid: a second finger driven by the mouse, for pinching and twisting without a touch screen.
/// While the multi-drag key is held the second finger sits under the mouse; while the pinch/twist key is held it
/// mirrors the mouse's movement about a point a tenth of the screen below where the key went down.
class TrySimulateTouch {
 public:
  /// Once per frame, with the two keys' states and the mouse's screen position.
  static void Perform(bool pinchTwistKey, bool multiDragKey, Engine::Vector2 mousePosition);
  /// Lifts the simulated finger and forgets the state; for tests.
  static void Reset();

 private:
  static void Place(Engine::Vector2 position);

  static inline bool _isPinching = false, _wasPinching = false;
  static inline Engine::Vector2 _startMousePosition{0}, _startFingerPosition{0};
  /// The engine's index of the simulated second finger; -1 while none is down.
  static inline int finger_ = -1;
};

}  // namespace Kelvorin
