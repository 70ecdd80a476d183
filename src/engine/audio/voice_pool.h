#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// Names one use of a voice slot. Once that use ends the handle goes stale: it reads as not playing and commands
/// through it do nothing, even after the slot plays another sound. The default handle names nothing.
struct VoiceHandle {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 for no voice.

  explicit operator bool() const { return generation != 0; }
  bool operator==(const VoiceHandle&) const = default;
};

/// A fixed number of slots handed out by handle. Not thread-safe.
class VoicePool {
 public:
  /// Throws ArgumentError unless `slotCount` is positive.
  explicit VoicePool(int slotCount);

  /// A free slot if there is one. Otherwise it takes the slot of a non-looping voice whose priority is not above
  /// `priority`, the lowest priority first and the oldest among equals. The default handle when there is none.
  VoiceHandle Acquire(int priority, bool looping);
  /// Frees the handle's slot; no effect on a stale handle.
  void Release(VoiceHandle handle);
  bool IsCurrent(VoiceHandle handle) const;
  /// The handle now using `slot`, or the default handle when it is free.
  VoiceHandle At(int slot) const;
  /// A looping voice is never taken by `Acquire`.
  void SetLooping(VoiceHandle handle, bool looping);

  int SlotCount() const { return static_cast<int>(slots_.size()); }
  int ActiveCount() const;

 private:
  struct Slot {
    uint32_t generation = 0;
    bool active = false;
    bool looping = false;
    int priority = 0;
    uint64_t order = 0;  // When it was acquired; lower is older.
  };

  std::vector<Slot> slots_;
  uint64_t nextOrder_ = 0;
};

}  // namespace Engine
