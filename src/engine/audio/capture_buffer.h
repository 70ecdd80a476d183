#pragma once

#include <span>
#include <vector>

namespace Engine {

/// Keeps the last samples written to it, dropping the oldest.
class CaptureBuffer {
 public:
  explicit CaptureBuffer(size_t capacity = 0) : samples_(capacity) {}

  void Write(std::span<const float> samples);
  /// What it keeps, oldest first: at most the capacity.
  std::vector<float> Snapshot() const;
  size_t Capacity() const { return samples_.size(); }

 private:
  std::vector<float> samples_;
  size_t next_ = 0;
  bool full_ = false;
};

}  // namespace Engine
