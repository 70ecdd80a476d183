/*
 * Shapes raw 64-bit draws into integers and floats, and supplies a repeatable generator of such
 * draws.
 */
#include "platform/random.h"

#include <bit>

namespace Platform {

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as max - min can overflow an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift with rejection of the short first bucket: exactly uniform.
  const std::uint64_t threshold = (0 - span) % span;
  // With a span of 6 the threshold is 4: a product whose low half is 0 to 3 is drawn again.
  for (;;) {
    const unsigned __int128 product = static_cast<unsigned __int128>(NextBits()) * span;
    if (static_cast<std::uint64_t>(product) >= threshold)
      return static_cast<int>(min + static_cast<std::int64_t>(product >> 64));
  }
}

// Keeps 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and never rounds
// to 1.
float RandomSource::Value() { return static_cast<float>(NextBits() >> 40) * 0x1.0p-24f; }

SeededRandom::SeededRandom(std::uint64_t seed) {
  for (std::uint64_t& word : state_) {
    seed += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = seed;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    word = mixed ^ (mixed >> 31);
  }
}

std::uint64_t SeededRandom::NextBits() {
  const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t shifted = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= shifted;
  state_[3] = std::rotl(state_[3], 45);
  return result;
}

}  // namespace Platform
