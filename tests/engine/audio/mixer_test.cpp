/*
 * Checks the mixer through what it reports about its voices and through the samples it renders.
 * Time passes in one of two ways, by rendering blocks as a device would or by Advance without a
 * device, and the timing tests demand the same results from both. Tone clips let a test recognise
 * a voice by its frequency, while constant clips make the output equal to the gain. The later
 * tests cover a full pool, handles that outlive their sound, captured output, and commands given
 * while another thread renders.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/clips.h"
#include "engine/core/failure.h"

namespace Engine {
namespace {

using Testing::Channel;
using Testing::Level;
using Testing::Pass;
using Testing::RenderFor;
using Testing::Tone;
using Testing::ToneHertz;

constexpr bool kDeviceOrNot[] = {false, true};

// Position counts seconds of the clip, not of real time. For the 44100 Hz clip at pitch 1.5, half
// of its 2/3 s run is 1/3 s, and 1/3 times 1.5 gives position 0.5. The voice is then checked at
// 95% and 105% of its expected length, which brackets the end, and an ended voice reports position
// 0.
TEST(Mixer, VoiceEndsAfterItsLengthOverPitch) {
  const struct {
    int clipRate;
    float pitch;
    double ends;  // Seconds after Play.
  } cases[] = {{48000, 1, 1}, {48000, 2, 0.5}, {48000, 0.5F, 2}, {24000, 2, 0.5}, {44100, 1.5F, 2.0 / 3}};
  for (bool device : kDeviceOrNot) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << (device ? "device" : "no device") << ", pitch " << c.pitch << " at "
                                      << c.clipRate);
      Mixer mixer;
      const VoiceHandle voice = mixer.Play(Tone(440, 1, c.clipRate), {.pitch = c.pitch});
      Pass(mixer, c.ends / 2, device);
      EXPECT_NEAR(mixer.Position(voice), 0.5, 0.001);
      Pass(mixer, c.ends * 0.45, device);
      EXPECT_TRUE(mixer.IsPlaying(voice));
      Pass(mixer, c.ends * 0.1, device);
      EXPECT_FALSE(mixer.IsPlaying(voice));
      EXPECT_EQ(mixer.Position(voice), 0);
    }
  }
}

TEST(Mixer, LoopingVoiceWrapsUntilLoopingEnds) {
  for (bool device : kDeviceOrNot) {
    SCOPED_TRACE(device ? "device" : "no device");
    Mixer mixer;
    const VoiceHandle voice = mixer.Play(Tone(440, 0.5), {.looping = true});
    // After 1.3 s the 0.5 s clip has wrapped twice and stands at 0.3. With looping off, 0.15 s
    // more reaches 0.45, still playing, and another 0.1 s passes the end.
    Pass(mixer, 1.3, device);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_NEAR(mixer.Position(voice), 0.3, 0.001);
    mixer.SetLooping(voice, false);
    Pass(mixer, 0.15, device);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    Pass(mixer, 0.1, device);
    EXPECT_FALSE(mixer.IsPlaying(voice));
  }
}

TEST(Mixer, PauseHoldsThePlaceAndSeekMovesIt) {
  for (bool device : kDeviceOrNot) {
    SCOPED_TRACE(device ? "device" : "no device");
    Mixer mixer;
    const VoiceHandle voice = mixer.Play(Tone(440, 1));
    Pass(mixer, 0.2, device);
    mixer.Pause(voice);
    // Waits longer than the whole clip lasts, so a voice that kept moving while paused would have
    // ended.
    Pass(mixer, 2, device);
    EXPECT_TRUE(mixer.IsPaused(voice));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    // The fade out lets it move on by at most the ramp.
    EXPECT_NEAR(mixer.Position(voice), 0.2 + Mixer::kRampSeconds / 2, Mixer::kRampSeconds / 2 + 0.001);
    mixer.Resume(voice);
    // From 0.9 the 1 s clip has 0.1 s left: 0.05 s later it still plays, and after 0.06 s more it
    // is over.
    mixer.Seek(voice, 0.9);
    EXPECT_DOUBLE_EQ(mixer.Position(voice), 0.9);
    Pass(mixer, 0.05, device);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_NEAR(mixer.Position(voice), 0.95, 0.001);
    Pass(mixer, 0.06, device);
    EXPECT_FALSE(mixer.IsPlaying(voice));
  }
}

TEST(Mixer, LevelChangesSlewToTheirTarget) {
  const struct {
    const char* label;
    float startVolume;
    std::function<void(Mixer&, VoiceHandle)> change;
    float level;  // Of the output once the ramp is over.
  } cases[] = {
      {"volume up", 0, [](Mixer& m, VoiceHandle v) { m.SetVolume(v, 1); }, 1},
      {"volume down", 1, [](Mixer& m, VoiceHandle v) { m.SetVolume(v, 0); }, 0},
      {"master", 1, [](Mixer& m, VoiceHandle) { m.SetMasterVolume(0.25F); }, 0.25F},
      {"mute", 1, [](Mixer& m, VoiceHandle) { m.SetMuted(true); }, 0},
      {"own bus", 1, [](Mixer& m, VoiceHandle) { m.SetBusVolume(AudioBus::Music, 0); }, 0},
      {"other bus", 1, [](Mixer& m, VoiceHandle) { m.SetBusVolume(AudioBus::Effects, 0); }, 1},
      {"stop", 1, [](Mixer& m, VoiceHandle v) { m.Stop(v); }, 0},
      {"pause", 1, [](Mixer& m, VoiceHandle v) { m.Pause(v); }, 0},
  };
  // The largest step allowed between neighbouring samples: a full change of gain from 0 to 1
  // spread evenly over the ramp's samples, with 0.1% to spare for rounding. A level that jumped,
  // which is heard as a click, would exceed it.
  const float bound = 1.0F / (Mixer::kRampSeconds * Mixer::kDefaultSampleRate) * 1.001F;
  for (size_t blockFrames : {64, 480, 4096}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << c.label << ", blocks of " << blockFrames);
      Mixer mixer;
      // The clip is constant, so any step in the output comes from the mixer. Its 44100 Hz rate
      // and short loop bring resampling and many loop seams into the test, and neither may disturb
      // the level.
      const VoiceHandle voice =
          mixer.Play(Level(1, 0.02, 44100), {.volume = c.startVolume, .looping = true, .bus = AudioBus::Music});
      auto out = RenderFor(mixer, 0.02, blockFrames);
      c.change(mixer, voice);
      const auto after = RenderFor(mixer, 0.05, blockFrames);
      // Joins the samples from before and after the change, so a jump right at the join is
      // measured too.
      out.insert(out.end(), after.begin(), after.end());
      const auto left = Channel(out, 0);
      float step = 0;
      for (size_t i = 1; i < left.size(); ++i) step = std::max(step, std::abs(left[i] - left[i - 1]));
      EXPECT_LE(step, bound);
      // Exact equality is meant: after 0.05 s the ramp must have landed on its target, not just
      // near it.
      EXPECT_EQ(left.back(), c.level);
      EXPECT_EQ(Channel(out, 1), left);
    }
  }
}

TEST(Mixer, OutputCarriesThePlayedTone) {
  const struct {
    double hertz;
    int clipRate;
    int channels;
    float pitch;
    double heard;
  } cases[] = {
      {440, 48000, 1, 1, 440}, {880, 48000, 1, 1, 880}, {440, 48000, 2, 2, 880},
      {440, 24000, 1, 1, 440}, {440, 44100, 2, 1, 440}, {880, 22050, 1, 0.5F, 440},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hertz << " Hz at " << c.clipRate << ", pitch " << c.pitch);
    Mixer mixer;
    mixer.Play(Tone(c.hertz, 2, c.clipRate, c.channels), {.pitch = c.pitch});
    const auto out = RenderFor(mixer, 0.5);
    // Half a second holds about 220 rising crossings of a 440 Hz tone, so one crossing more or
    // less shifts the result by 2 Hz, within the 1% allowed.
    for (int channel : {0, 1}) EXPECT_NEAR(ToneHertz(Channel(out, channel), 48000), c.heard, c.heard * 0.01);
  }
}

// The two voices differ in frequency, so each output channel shows which of them it carries.
TEST(Mixer, PanPutsEachVoiceOnItsSide) {
  Mixer mixer;
  mixer.Play(Tone(440, 1), {.pan = -1});
  mixer.Play(Tone(880, 1), {.pan = 1});
  const auto out = RenderFor(mixer, 0.5);
  EXPECT_NEAR(ToneHertz(Channel(out, 0), 48000), 440, 4.4);
  EXPECT_NEAR(ToneHertz(Channel(out, 1), 48000), 880, 8.8);
}

TEST(Mixer, FullPoolTakesTheOldestOfTheLowestPriority) {
  Mixer mixer(48000, 4);
  const auto clip = Tone(440, 1);
  // Has the lowest priority of all, yet must survive to the end because it loops.
  const VoiceHandle music = mixer.Play(clip, {.looping = true, .priority = -5});
  const VoiceHandle low = mixer.Play(clip, {.priority = -1});
  const VoiceHandle older = mixer.Play(clip);
  const VoiceHandle newer = mixer.Play(clip);

  // Takes the voice of priority -1. The next Play finds only priority 0 among the voices that do
  // not loop and takes older, the one started earliest.
  const VoiceHandle first = mixer.Play(clip);
  EXPECT_FALSE(mixer.IsPlaying(low));
  const VoiceHandle second = mixer.Play(clip);
  EXPECT_FALSE(mixer.IsPlaying(older));
  EXPECT_FALSE(mixer.Play(clip, {.priority = -1})) << "no voice of priority -1 or below is free to take";
  for (VoiceHandle voice : {music, newer, first, second}) EXPECT_TRUE(mixer.IsPlaying(voice));
}

TEST(Mixer, StaleHandleNeverTouchesTheSlotsNextSound) {
  // Three ways for a handle to go stale. In the last one nothing happens here: the old voice still
  // plays, and the next Play takes its slot.
  const std::pair<const char*, std::function<void(Mixer&, VoiceHandle)>> endings[] = {
      {"ended", [](Mixer& m, VoiceHandle) { Pass(m, 0.2, false); }},
      {"stopped", [](Mixer& m, VoiceHandle v) { m.Stop(v); }},
      {"taken", [](Mixer&, VoiceHandle) {}},
  };
  for (const auto& [label, end] : endings) {
    SCOPED_TRACE(label);
    // A single slot forces the second sound into the place of the first.
    Mixer mixer(48000, 1);
    const VoiceHandle old = mixer.Play(Tone(440, 0.1));
    end(mixer, old);
    const VoiceHandle fresh = mixer.Play(Tone(880, 1));
    ASSERT_EQ(fresh.slot, old.slot);
    // Each of these calls would show on the new voice if it got through: silence, a tone of 1760
    // Hz, or a position of 0.5.
    mixer.Stop(old);
    mixer.Pause(old);
    mixer.SetVolume(old, 0);
    mixer.SetPitch(old, 2);
    mixer.Seek(old, 0.5);
    EXPECT_FALSE(mixer.IsPlaying(old));
    EXPECT_EQ(mixer.Volume(old), 1);
    ASSERT_TRUE(mixer.IsPlaying(fresh));
    EXPECT_EQ(mixer.Position(fresh), 0);
    EXPECT_NEAR(ToneHertz(Channel(RenderFor(mixer, 0.5), 0), 48000), 880, 8.8);
  }
}

TEST(Mixer, CaptureKeepsTheLastRenderedSeconds) {
  Mixer mixer;
  mixer.SetCaptureSeconds(0.1);
  mixer.Play(Tone(440, 1));
  const auto out = RenderFor(mixer, 0.25, 1000);
  const auto captured = mixer.CapturedOutput();
  // 0.1 s at 48000 frames per second is 4800 frames, or 9600 samples in stereo. Blocks of 1000
  // frames do not divide that evenly, so the kept part starts inside a block.
  ASSERT_EQ(captured.size(), 9600U);
  EXPECT_TRUE(std::equal(captured.begin(), captured.end(), out.end() - 9600));
  // Time that passes without rendering adds nothing to the capture.
  mixer.Advance(1);
  EXPECT_EQ(mixer.CapturedOutput(), captured);
}

TEST(Mixer, DeviceThreadEndsVoicesWhileTheGameCommands) {
  Mixer mixer;
  std::atomic<bool> done = false;
  // Renders blocks of 480 stereo frames as fast as it can, so voices end on this thread while the
  // test's thread gives commands.
  std::thread device([&] {
    std::vector<float> block(960);
    while (!done) mixer.Render(block);
  });
  const auto clip = Tone(440, 0.05);
  const VoiceHandle looped = mixer.Play(clip, {.looping = true});
  const VoiceHandle voice = mixer.Play(clip);
  double last = 0;
  // Bounds the loop, so a voice that never ends fails the test instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    // The position has to be read before the check: an ended voice reports 0, and the break then
    // discards that reading before it is compared with last.
    const double position = mixer.Position(voice);
    if (!mixer.IsPlaying(voice)) break;  // Ended, perhaps just before the position was read.
    EXPECT_GE(position, last);
    last = position;
    mixer.SetVolume(looped, static_cast<float>(position));
    mixer.Stop(mixer.Play(clip));
  }
  // The device thread leaves its loop only on this flag, so it must be set before the join.
  done = true;
  device.join();
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_TRUE(mixer.IsPlaying(looped));
}

TEST(Mixer, PlayNeedsAClip) { EXPECT_THROW(Mixer().Play(nullptr), NullError); }

}  // namespace
}  // namespace Engine
