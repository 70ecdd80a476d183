#include "engine/time/time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(double realSeconds) {
  ++frameCount_;
  unscaledDelta_ = static_cast<float>(std::max(realSeconds, 0.0));
  realTime_ += unscaledDelta_;
  delta_ = paused_ ? 0 : std::min(unscaledDelta_ * timeScale_, kMaximumDelta);
  gameTime_ += delta_;
}

void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  timeScale_ = 1;
  gameTime_ = realTime_ = 0;
  frameCount_ = 0;
  paused_ = false;
}

}  // namespace Engine
