/*
 * Checks how a fixed pool of voice slots picks the voice to give up when full, and how it tells a
 * current handle from a stale one. Acquire uses a free slot if there is one; otherwise it takes a
 * voice that does not loop and whose priority is not above the newcomer's, or returns an empty
 * handle.
 */
#include "engine/audio/voice_pool.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Held {
  int priority;
  bool looping;
};

TEST(VoicePool, FullPoolTakesTheLowestOldestNonLoopingVoice) {
  const struct {
    const char* label;
    std::vector<Held> held;  // Acquired in this order, oldest first.
    int priority;
    std::optional<uint32_t> taken;
  } cases[] = {
      {"oldest of equals", {{0, false}, {0, false}, {0, false}}, 0, 0},
      {"looping kept", {{0, true}, {0, false}, {0, false}}, 0, 1},
      {"lowest priority first", {{5, false}, {1, false}, {1, false}, {5, false}}, 3, 1},
      {"higher kept for lower newcomer", {{5, false}, {1, false}}, 0, std::nullopt},
      {"all looping", {{0, true}, {0, true}}, 9, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    VoicePool pool(static_cast<int>(c.held.size()));
    std::vector<VoiceHandle> handles;
    for (const Held& held : c.held) handles.push_back(pool.Acquire(held.priority, held.looping));
    const VoiceHandle fresh = pool.Acquire(c.priority, false);
    ASSERT_EQ(static_cast<bool>(fresh), c.taken.has_value());
    // With nothing taken the optional is empty and differs from every slot, so all the old handles
    // must still be current.
    for (const VoiceHandle& handle : handles) EXPECT_EQ(pool.IsCurrent(handle), handle.slot != c.taken);
    if (!c.taken) continue;
    EXPECT_EQ(fresh.slot, *c.taken);
    EXPECT_TRUE(pool.IsCurrent(fresh));
  }
}

TEST(VoicePool, StaleHandleNeverReachesTheSlotsNextUse) {
  VoicePool pool(1);
  const VoiceHandle first = pool.Acquire(0, false);
  pool.Release(first);
  const VoiceHandle second = pool.Acquire(0, false);
  ASSERT_EQ(second.slot, first.slot);
  pool.Release(first);
  // Had this reached the new voice, it would loop and could not be taken by the Acquire below.
  pool.SetLooping(first, true);
  EXPECT_FALSE(pool.IsCurrent(first));
  EXPECT_TRUE(pool.IsCurrent(second));
  EXPECT_EQ(pool.At(0), second);
  EXPECT_TRUE(pool.Acquire(0, false)) << "the stale handle made the voice loop";
  EXPECT_FALSE(pool.IsCurrent(VoiceHandle{}));
}

TEST(VoicePool, ReusedSlotCountsAsTheNewest) {
  VoicePool pool(3);
  const VoiceHandle a = pool.Acquire(0, false), b = pool.Acquire(0, false), c = pool.Acquire(0, false);
  pool.Release(a);
  const VoiceHandle reused = pool.Acquire(0, false);
  EXPECT_EQ(reused.slot, a.slot) << "a free slot goes before any is taken";
  EXPECT_TRUE(pool.IsCurrent(b) && pool.IsCurrent(c));
  // The reused slot has the lowest number but the latest start, so b is now the oldest.
  EXPECT_EQ(pool.Acquire(0, false).slot, b.slot);
  EXPECT_TRUE(pool.IsCurrent(reused));
}

}  // namespace
}  // namespace Engine
