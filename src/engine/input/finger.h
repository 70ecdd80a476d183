#pragma once

#include "engine/core/math.h"

namespace Engine {

/// One finger on the screen, or the pressed mouse. Positions are game pixels with the origin bottom-left.
/// A lifted finger stays listed, with `Up` set, until the next frame begins.
struct Finger {
  /// 0 is the mouse, touches count from 1, simulated fingers from `kFirstSimulatedFinger`. Free again once lifted.
  int Index = 0;
  Vector2 ScreenPosition{0};
  /// Where it was when the frame began; equal to `ScreenPosition` in its first frame.
  Vector2 LastScreenPosition{0};
  Vector2 StartScreenPosition{0};
  /// Real seconds since it went down.
  float Age = 0;
  /// The length of the path it travelled, in game pixels.
  float TotalMovement = 0;
  /// It went down this frame.
  bool Down = false;
  /// It was lifted this frame.
  bool Up = false;
  /// Lifted this frame soon after going down and after little movement, without having held.
  bool Tap = false;
  /// It has been holding since `HoldBegan`; stays set on the lift frame.
  bool Holding = false;
  /// The hold began this frame.
  bool HoldBegan = false;
  /// The over-UI test answered yes where it went down.
  bool StartedOverUi = false;
  bool Simulated = false;

  Vector2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }
  /// Asks the over-UI test at the current position.
  bool IsOverUi() const;
};

inline constexpr int kFirstSimulatedFinger = 1000;

}  // namespace Engine
