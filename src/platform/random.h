#pragma once

#include <cstdint>

namespace Platform {

/// A source of random bits; the helpers below shape them. Tests may script the bits.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::uint64_t NextBits() = 0;

  /// A uniform integer in [min, max); `min` when the range is empty.
  int Range(int min, int max);
  /// A uniform float in [0, 1).
  float Value();
};

/// A seeded 64-bit generator (xoshiro256**, seeded through splitmix64): the same seed gives the same sequence.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed);
  std::uint64_t NextBits() override;

 private:
  std::uint64_t state_[4];
};

}  // namespace Platform
