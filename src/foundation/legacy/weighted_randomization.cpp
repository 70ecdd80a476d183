/*
 * Holds the one generator behind weighted draws, created and seeded on first use.
 */
#include "foundation/legacy/weighted_randomization.h"

#include <chrono>

Platform::RandomSource& WeightedRandomization::Random() {
  static Platform::SeededRandom random(
      static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return random;
}
