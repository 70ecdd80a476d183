/*
 * Stores samples in a ring of fixed size, where next_ is the place of the next write and, once
 * full_ is set, also of the oldest sample.
 */
#include "engine/audio/capture_buffer.h"

#include <algorithm>

namespace Engine {

void CaptureBuffer::Write(std::span<const float> samples) {
  if (samples_.empty()) return;
  if (samples.size() >= samples_.size()) {
    // Only the tail can survive, so it fills the ring from the start.
    std::copy(samples.end() - static_cast<ptrdiff_t>(samples_.size()), samples.end(), samples_.begin());
    next_ = 0;
    full_ = true;
    return;
  }
  // With capacity 8, next_ 6 and 5 samples, 2 go to the end, 3 wrap to the front, and next_
  // becomes 3.
  const size_t first = std::min(samples.size(), samples_.size() - next_);
  std::copy_n(samples.begin(), first, samples_.begin() + static_cast<ptrdiff_t>(next_));
  std::copy(samples.begin() + static_cast<ptrdiff_t>(first), samples.end(), samples_.begin());
  full_ = full_ || next_ + samples.size() >= samples_.size();
  next_ = (next_ + samples.size()) % samples_.size();
}

std::vector<float> CaptureBuffer::Snapshot() const {
  if (!full_) return {samples_.begin(), samples_.begin() + static_cast<ptrdiff_t>(next_)};
  std::vector<float> out(samples_.begin() + static_cast<ptrdiff_t>(next_), samples_.end());
  out.insert(out.end(), samples_.begin(), samples_.begin() + static_cast<ptrdiff_t>(next_));
  return out;
}

}  // namespace Engine
