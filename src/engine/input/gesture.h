#pragma once

#include <span>

#include "engine/input/finger.h"

namespace Engine {

/// What a set of fingers did this frame, each measure over the same set at the frame's start and now.
struct Gesture {
  int FingerCount = 0;
  /// The fingers' mean position, now and when the frame began.
  Vector2 Center{0};
  Vector2 LastCenter{0};
  /// How far the centre moved: one finger's drag, or several fingers dragging together.
  Vector2 Delta{0};
  /// Spread now over spread before; above 1 the fingers moved apart. 1 with fewer than two fingers.
  float Pinch = 1;
  /// Degrees the fingers turned about their centre, counter-clockwise positive.
  float Twist = 0;
};

/// Measures the fingers given; lifted ones count as they are given.
Gesture GestureOf(std::span<const Finger* const> fingers);

}  // namespace Engine
