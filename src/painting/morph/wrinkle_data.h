#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Tessary {

/// One spot where a finger pressed the rock.
struct WrinkleData {
  /// The finger that made it.
  int32_t fingerIndex = 0;
  /// Texture coordinate of the press on the rock.
  Engine::Vector2 pos{0};
  /// The finger still presses.
  bool pressing = true;
  /// Seconds pressed so far.
  float pressTime = 0;
  /// Seconds since the release.
  float releaseTime = 0;
  /// Current strength, 0..1.
  float phase = 0;
  /// Effect factor from the deformation.
  float factor = 1;
};

}  // namespace Tessary
