/*
 * Advances the shared frame clock and hands out wall time and random numbers, from injected
 * sources when set and built-in ones otherwise.
 */
#include "engine/time/time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(double realSeconds) {
  ++frameCount_;
  unscaledDelta_ = static_cast<float>(std::max(realSeconds, 0.0));
  realTime_ += unscaledDelta_;
  // The cap applies after scaling: 0.08 seconds at scale 2 gives 0.1, not 0.16.
  delta_ = paused_ ? 0 : std::min(unscaledDelta_ * timeScale_, kMaximumDelta);
  gameTime_ += delta_;
}

Platform::WallTime Time::UtcNow() {
  static const Platform::SystemClock system;
  return (clock_ ? *clock_ : system).UtcNow();
}

Platform::ZonedTime Time::LocalNow() { return Platform::ToLocal(UtcNow()); }

Platform::RandomSource& Time::Random() {
  static Platform::SeededRandom fallback(0x7E55A41);
  return random_ ? *random_ : fallback;
}

// The injected clock and random source stay in place.
void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  timeScale_ = 1;
  gameTime_ = realTime_ = 0;
  frameCount_ = 0;
  paused_ = false;
}

}  // namespace Engine
