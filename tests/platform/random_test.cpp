/*
 * Checks seeded and fixed-bit sources against the contract of `RandomSource`: repeatable
 * sequences, ranges without their upper bound, unit values below one.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <set>

namespace Platform {
namespace {

struct FixedBits final : RandomSource {
  std::uint64_t Bits;
  explicit FixedBits(std::uint64_t bits) : Bits(bits) {}
  std::uint64_t NextBits() override { return Bits; }
};

TEST(Random, SameSeedSameSequence) {
  SeededRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 16; ++i) {
    const std::uint64_t bits = a.NextBits();
    EXPECT_EQ(bits, b.NextBits());
    differs = differs || bits != c.NextBits();
  }
  EXPECT_TRUE(differs);
}

TEST(Random, RangeExcludesMaxAndReachesEveryValue) {
  SeededRandom random(7);
  std::set<int> seen;
  for (int i = 0; i < 1000; ++i) seen.insert(random.Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 1), 5);
  // The span here is 4294967295, more than an int holds, and all bits set must still land on the
  // last value below the maximum.
  EXPECT_EQ(FixedBits(~0ull).Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
}

TEST(Random, ValueStaysBelowOne) {
  // A float keeps 24 significant bits, so 2^64 - 1 divided plainly by 2^64 would round up to 1.0.
  EXPECT_LT(FixedBits(~0ull).Value(), 1.0f);
  EXPECT_EQ(FixedBits(0).Value(), 0.0f);
}

}  // namespace
}  // namespace Platform
