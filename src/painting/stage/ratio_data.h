#pragma once

#include "engine/scene/type_info.h"

namespace Tessary {

/// The world's scale factors by screen shape; scene content without defaults.
struct RatioData {
  /// Multiplies the proportional factor of wide screens (aspect 0.55 to 0.6).
  float WideMultiplier = 0;
  /// The factor of screens wider than 0.7.
  float TabletRatio = 0;
  /// The factor of screens from 0.6 to 0.7.
  float Iphone4Ratio = 0;

  static void Describe(Engine::RecordFields<RatioData>& fields);
};

}  // namespace Tessary
