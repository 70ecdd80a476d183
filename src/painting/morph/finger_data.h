#pragma once

#include "engine/core/math.h"

namespace Tessary {

/// What the deformation remembers of one finger index between frames.
struct FingerData {
  /// The world point where the current touch began.
  Engine::Vector3 startPosition{0};
  Engine::Vector3 averageLocalDelta{0};
  /// The finger deformed the rock last frame.
  bool isActive = false;
};

}  // namespace Tessary
