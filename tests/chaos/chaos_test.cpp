// A seeded random player plays the whole game and must lose nothing and never get stuck. CI plays a short game of
// each seed below; TESSARY_CHAOS_SEED and TESSARY_CHAOS_FRAMES play a chosen seed as long as wanted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include <fmt/format.h>

#include "chaos/chaos_player.h"

namespace {

/// The environment's number, or `fallback` when it is unset or no number.
template <class Number>
Number FromEnvironment(const char* name, Number fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  try {
    return static_cast<Number>(std::stoull(text, nullptr, 0));
  } catch (const std::exception&) {
    return fallback;
  }
}

void PlayOneSeed(std::uint64_t seed, long long frames) {
  // The seed is printed first, so that a run that ends badly can be played again.
  std::cout << fmt::format(
                   "chaos seed {} for {} frames (again: TESSARY_CHAOS_SEED={} TESSARY_CHAOS_FRAMES={} "
                   "chaos_tests --gtest_filter=ChaosPlayer.*)",
                   seed, frames, seed, frames)
            << std::endl;
  Chaos::ChaosPlayer player(seed);
  const std::string fault = player.Play(frames);
  std::string counts;
  for (const auto& [kind, count] : player.StepCounts()) counts += fmt::format(" {}={}", kind, count);
  std::cout << fmt::format("chaos seed {}: {} frames, {} steps, {} restarts;{}", seed, player.FramesRun(),
                           player.Steps(), player.Restarts(), counts)
            << std::endl;
  EXPECT_TRUE(fault.empty()) << "seed " << seed << ": " << fault;
}

TEST(ChaosPlayer, LosesNothingAndNeverGetsStuck) {
  const long long frames = FromEnvironment<long long>("TESSARY_CHAOS_FRAMES", 2400);
  if (const auto chosen = FromEnvironment<std::uint64_t>("TESSARY_CHAOS_SEED", 0); chosen != 0)
    return PlayOneSeed(chosen, frames);
  for (const std::uint64_t seed : {20241u, 7u}) PlayOneSeed(seed, frames);
}

}  // namespace
