/*
 * Hands out a fixed set of slots and, when all are busy, takes over the least important one.
 * Acquire raises the slot's generation and returns it in the handle; the other handle calls go
 * through IsCurrent, so an old handle cannot touch a later use of the slot. Release clears only
 * `active` and leaves the generation for the next Acquire to raise.
 */
#include "engine/audio/voice_pool.h"

#include <fmt/format.h>

#include "engine/core/failure.h"

namespace Engine {

VoicePool::VoicePool(int slotCount) {
  if (slotCount <= 0) throw ArgumentError(fmt::format("A voice pool needs slots, not {}", slotCount));
  slots_.resize(static_cast<size_t>(slotCount));
}

VoiceHandle VoicePool::Acquire(int priority, bool looping) {
  Slot* chosen = nullptr;
  for (Slot& slot : slots_) {
    if (!slot.active) {
      chosen = &slot;
      break;
    }
    if (slot.looping || slot.priority > priority) continue;
    // For a request of priority 1 and busy slots with (priority, order) of (0, 5), (0, 3) and (2,
    // 1), the last is passed over and (0, 3) wins as the older.
    if (!chosen || slot.priority < chosen->priority ||
        (slot.priority == chosen->priority && slot.order < chosen->order))
      chosen = &slot;
  }
  if (!chosen) return {};
  // Generation 0 means "no voice", so it is skipped when the counter wraps.
  if (++chosen->generation == 0) chosen->generation = 1;
  chosen->active = true;
  chosen->looping = looping;
  chosen->priority = priority;
  chosen->order = nextOrder_++;
  return {static_cast<uint32_t>(chosen - slots_.data()), chosen->generation};
}

void VoicePool::Release(VoiceHandle handle) {
  if (IsCurrent(handle)) slots_[handle.slot].active = false;
}

bool VoicePool::IsCurrent(VoiceHandle handle) const {
  return handle && handle.slot < slots_.size() && slots_[handle.slot].active &&
         slots_[handle.slot].generation == handle.generation;
}

VoiceHandle VoicePool::At(int slot) const {
  if (slot < 0 || slot >= SlotCount() || !slots_[static_cast<size_t>(slot)].active) return {};
  return {static_cast<uint32_t>(slot), slots_[static_cast<size_t>(slot)].generation};
}

void VoicePool::SetLooping(VoiceHandle handle, bool looping) {
  if (IsCurrent(handle)) slots_[handle.slot].looping = looping;
}

int VoicePool::ActiveCount() const {
  int count = 0;
  for (const Slot& slot : slots_) count += slot.active ? 1 : 0;
  return count;
}

}  // namespace Engine
