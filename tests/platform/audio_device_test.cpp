/*
 * Runs the audio device on SDL's dummy driver, and on a driver name that does not exist, so no
 * sound hardware is needed. The driver variable is set before each Open and stays set to the end
 * of the test. The fill callback works while the test's thread polls, so the two share only
 * atomics.
 */
#include "platform/audio_device.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/log.h"
#include "platform/scoped_variable.h"

namespace Platform {
namespace {

using namespace std::chrono_literals;

// Looks every 5 ms for up to 3 s; false means the condition held at none of the looks.
bool WaitFor(const std::function<bool()>& done) {
  for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < 3s;) {
    if (done()) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

TEST(AudioDevice, FillsStereoBuffersUntilPaused) {
  const Testing::ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
  std::atomic<int> calls{0};
  std::atomic<bool> stereo{true};
  auto device = AudioDevice::Open([&](std::span<float> samples) {
    // Every buffer must arrive zeroed: the 1.0 written below would show here if a buffer came back
    // uncleared.
    stereo = stereo && samples.size() % 2 == 0 && !samples.empty() && samples[0] == 0.0f;
    samples[0] = 1.0f;
    ++calls;
  });
  ASSERT_NE(device, nullptr);
  ASSERT_TRUE(WaitFor([&] { return calls >= 2; }));
  EXPECT_TRUE(stereo);

  device->Pause();
  const int paused = calls;
  std::this_thread::sleep_for(100ms);
  // A callback already under way may still count once after Pause, so Resume below must bring the
  // count to at least `paused` + 2.
  EXPECT_LE(calls - paused, 1);
  device->Resume();
  EXPECT_TRUE(WaitFor([&] { return calls > paused + 1; }));
}

TEST(AudioDevice, NoDeviceGivesNullWithOneWarning) {
  const Testing::ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
  int warnings = 0;
  Log::SetSink([&](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; });
  EXPECT_EQ(AudioDevice::Open([](std::span<float>) {}), nullptr);
  Log::SetSink({});
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace Platform
