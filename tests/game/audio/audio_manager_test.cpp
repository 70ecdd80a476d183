/*
 * Checks the player for short effects: which requests give a playing source, which give null, and
 * what is logged. Clips are generated tones rendered through a real mixer, so a sound ends once
 * enough output has been rendered. A manager takes up its clip list as its object is first
 * activated, which is why the list is filled on an inactive object. The tests also cover overlap
 * limits, refusal of a second manager, and the stored mute switch, which the rock's separate
 * player follows.
 */
#include "game/audio/audio_manager.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "game/audio/audio_fixture.h"
#include "game/audio/plonket_audio_manager.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

/// The scene's effects player over a rendered mixer, with a half-second tick, a click and an entry without a clip.
class AudioManagerTest : public ScreenTest {
 protected:
  // Stored settings are in place before a manager can read the mute key, and tear-down undoes the
  // steps in reverse.
  void SetUp() override {
    ScreenTest::SetUp();
    settings = std::make_unique<OwnSettings>();
    audio = std::make_unique<MixedAudio>();
  }
  void TearDown() override {
    audio.reset();
    settings.reset();
    ScreenTest::TearDown();
  }

  AudioManager& Make(std::vector<ManagedAudioClip> clips) {
    Engine::Object& holder = Dormant("Audio");
    AudioManager& manager = holder.AddComponent<AudioManager>();
    manager.clips = std::move(clips);
    holder.SetActive(true);
    return manager;
  }
  // Two entries that can play and two that cannot: Hollow has no clip at all, Unready has one of
  // zero samples.
  AudioManager& MakeDefault() {
    return Make({{.name = "Tick", .clip = Tone("tick", 800, 0.5)},
                 {.name = "PaletteScroll", .clip = Tone("scroll", 1200, 0.5)},
                 {.name = "Hollow"},
                 {.name = "Unready", .clip = Tone("unready", 800, 0)}});
  }
  // True for exactly one matching line, so a repeated warning fails too.
  bool Warned(const std::string& line) const { return std::ranges::count(logged, line) == 1; }

  std::unique_ptr<OwnSettings> settings;
  std::unique_ptr<MixedAudio> audio;
};

TEST_F(AudioManagerTest, WhatCannotPlayIsAWarningAndNoSound) {
  AudioManager& manager = MakeDefault();
  // An empty name is refused in silence: the log compared below starts with Nope.
  EXPECT_EQ(manager.Play(""), nullptr);
  EXPECT_EQ(manager.Play("Nope"), nullptr);
  EXPECT_EQ(manager.Play("Hollow"), nullptr);
  EXPECT_EQ(manager.Play("Unready"), nullptr);
  for (int i = 0; i < AudioManager::MaxAudioSources; ++i) EXPECT_NE(manager.Play("Tick"), nullptr) << i;
  EXPECT_EQ(manager.Play("Tick"), nullptr) << "the eleventh overlapping sound finds no source";
  EXPECT_EQ(logged,
            (std::vector<std::string>{"Missing audio clip name: Nope", "requested audio is missing its clip: Hollow",
                                      "Sfx not ready: Unready", "No available sources to play audio clip: Tick"}));
  // Longer than the 0.5 s tones, so all ten sources run out.
  audio->Render(0.6);
  EXPECT_FALSE(manager.IsPlaying());
  EXPECT_NE(manager.Play("Tick"), nullptr) << "ended sounds give their sources back";
}

TEST_F(AudioManagerTest, ALimitLetsAClipSoundAtMostOneTimeMoreThanIt) {
  AudioManager& manager = MakeDefault();
  // A call is refused when more than the limit already play: with a limit of 2, counts of 0, 1 and
  // 2 pass and 3 does not.
  for (int i = 0; i < 3; ++i) EXPECT_NE(manager.PlayLimit("PaletteScroll", 2), nullptr) << i;
  EXPECT_EQ(manager.PlayLimit("PaletteScroll", 2), nullptr) << "the fourth while three play";
  EXPECT_NE(manager.PlayLimit("Tick", 2), nullptr) << "the count is per clip";
  EXPECT_TRUE(manager.IsSoundPlaying("PaletteScroll"));
  audio->Render(0.6);
  EXPECT_FALSE(manager.IsSoundPlaying("PaletteScroll"));
  EXPECT_NE(manager.PlayLimit("PaletteScroll", 2), nullptr);
  EXPECT_EQ(manager.PlayLimit("Nope", 2), nullptr);
  EXPECT_TRUE(Warned("Missing audio clip name: Nope"));
}

TEST_F(AudioManagerTest, ANameMetTwiceLeavesThePlayerNotReady) {
  AudioManager& manager =
      Make({{.name = "Tick", .clip = Tone("a", 800, 0.1)}, {.name = "Tick", .clip = Tone("b", 900, 0.1)}});
  EXPECT_FALSE(manager.IsReady());
  // Playing on a manager that is not ready throws, unlike an unknown name, which gives a warning
  // and null.
  EXPECT_THROW(manager.Play("Tick"), Engine::InvalidOperationError);
}

TEST_F(AudioManagerTest, ASecondScenePlayerIsRefusedAndTheFirstKeepsItsTable) {
  AudioManager& manager = MakeDefault();
  Make({});
  EXPECT_EQ(AudioManager::Instance(), &manager) << "an empty player must not take the table's place";
  EXPECT_NE(AudioManager::Instance()->Play("Tick"), nullptr);
}

TEST_F(AudioManagerTest, TheScenesMuteStopsItsSoundsIsStoredAndSilencesTheRockToo) {
  AudioManager& manager = MakeDefault();
  Engine::Object& rockObject = Dormant("Rock");
  auto& rock = rockObject.AddComponent<PlonketAudioManager>();
  rock.settings = std::make_shared<PlonketSoundSettings>();
  rock.settings->clips = {{.name = "tap", .clip = Tone("tap", 600, 0.5)}};
  rockObject.SetActive(true);

  ASSERT_NE(manager.Play("Tick"), nullptr);
  manager.Mute(true);
  EXPECT_FALSE(manager.IsPlaying()) << "muting stops what plays";
  EXPECT_EQ(manager.Play("Tick"), nullptr);
  EXPECT_EQ(rock.Play("tap"), nullptr) << "the rock follows the scene's switch";
  EXPECT_TRUE(Kelvorin::SDK::KelvorinPrefs::Get<bool>(AudioManager::_muteKey));
  EXPECT_EQ(AudioManager::Instance(), &manager) << "the rock's player does not take the scene's place";

  manager.Mute(false);
  // Nothing was called on the rock's own player to un-mute it.
  EXPECT_NE(rock.Play("tap"), nullptr);
  EXPECT_FALSE(Kelvorin::SDK::KelvorinPrefs::Get<bool>(AudioManager::_muteKey));
}

TEST_F(AudioManagerTest, AStoredMuteHoldsFromTheStart) {
  // Stored before the manager exists, since the switch is taken from the settings as the manager
  // starts.
  Kelvorin::SDK::KelvorinPrefs::Set(AudioManager::_muteKey, true);
  AudioManager& manager = MakeDefault();
  EXPECT_TRUE(manager.IsMuted());
  EXPECT_EQ(manager.Play("Tick"), nullptr);
}

}  // namespace
}  // namespace Tessary::Testing
