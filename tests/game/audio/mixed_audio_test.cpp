/*
 * Plays the collection menu together with the effects and music managers and listens to the mixed
 * output. Each sound is a tone of its own frequency, so the level at that frequency tells how
 * loudly the sound is heard. Run steps the game a frame and then renders the same length of audio,
 * which keeps fades and sound in step; the tests measure the tail of what was rendered.
 */
#include "data/settings/event_arguments.h"
#include "engine/ui/controls/button.h"
#include "game/audio/audio_fixture.h"
#include "game/audio/audio_manager.h"
#include "game/audio/music_manager.h"
#include "ui/menu/menu_fixture.h"

namespace Tessary::Testing {
namespace {

constexpr double kClick = 1000, kMenu = 550, kForest = 330;

/// The collection menu with the scene's effects and music on a rendered mixer: a click of 1 kHz, a menu track of
/// 550 Hz and a collection track of 330 Hz, with every track allowed.
class MixedAudioTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    audio = std::make_unique<MixedAudio>();
    // Both managers sit on one inactive object, so the clip list is filled before either starts.
    Engine::Object& holder = Dormant("Audio");
    effects = &holder.AddComponent<AudioManager>();
    effects->clips = {{.name = "BtnClick", .clip = Tone("click", kClick, 0.15)}};
    music = &holder.AddComponent<MusicManager>();
    holder.SetActive(true);
    catalogue->MenuMusicTrack = Tone("menu", kMenu, 6);
    AddCollection("Forest", 3)->MusicTrack = Tone("forest", kForest, 6);
    Initialize();
    Run(1.0 / 64);
    TessaryManager::SoundModeDetermined.Invoke(SoundModeDetermination(SoundMode::MusicAndAmbient));
  }
  void TearDown() override {
    // The mixer goes first, while the scene is still there; its wrapper's destructor also kills
    // running tweens.
    audio.reset();
    MenuTest::TearDown();
  }

  /// Frames of the game, each followed by its share of output.
  void Run(double seconds) {
    // 1/64 s is exact in binary and makes 750 samples at 48 kHz, so no time is lost to rounding;
    // 1.5 s is 96 frames.
    for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 64) {
      Frame();
      audio->Render(1.0 / 64);
    }
  }
  double Heard(double hz, double seconds) const { return LevelOf(audio->Last(seconds), hz); }

  std::unique_ptr<MixedAudio> audio;
  AudioManager* effects = nullptr;
  MusicManager* music = nullptr;
};

TEST_F(MixedAudioTest, ATapOnARockClicksAndCrossFadesFromTheMenuTrackToItsCollections) {
  menu->Show();
  Run(1.5);
  // Tones have amplitude 0.5, so a level of 0.5 means full volume.
  EXPECT_NEAR(Heard(kMenu, 0.4), 0.5, 0.03) << "the menu track has faded in";
  EXPECT_LT(Heard(kForest, 0.4), 0.01);

  Button("Forest0").ButtonControl()->Press();
  Run(0.125);
  EXPECT_GT(Heard(kClick, 0.125), 0.3) << "the click sounds at once";
  const double menuMidway = Heard(kMenu, 0.125), forestMidway = Heard(kForest, 0.125);
  EXPECT_GT(menuMidway, 0.05) << "both tracks sound while they cross";
  EXPECT_GT(forestMidway, 0.05);
  EXPECT_LT(menuMidway, 0.45);

  Run(0.5);
  EXPECT_NEAR(Heard(kForest, 0.25), 0.5, 0.03) << "the collection's track at its volume";
  EXPECT_LT(Heard(kMenu, 0.25), 0.01);
  EXPECT_LT(Heard(kClick, 0.25), 0.01);
  EXPECT_EQ(music->CurrentSourceId(), "Level");
  EXPECT_FALSE(music->MenuMusic().IsPlaying()) << "a track faded out stops";
}

TEST_F(MixedAudioTest, MutedEffectsAndMusicAreSilentAndTheTrackResumesWhereItIs) {
  menu->Show();
  Run(1.5);
  effects->Mute(true);
  music->Mute(true);
  EXPECT_EQ(effects->Play("BtnClick"), nullptr);
  const double before = music->MenuMusic().Source()->Time();
  Run(0.5);
  // Looks at the last 0.45 s of the 0.5 s, leaving out the moment of muting.
  EXPECT_LT(PeakOf(audio->Last(0.45)), 1e-4) << "nothing reaches the output";
  EXPECT_TRUE(music->MenuMusic().IsPlaying()) << "muted music plays on silently";

  music->Mute(false);
  Run(0.25);
  EXPECT_NEAR(Heard(kMenu, 0.2), 0.5, 0.03);
  // The 0.75 is the 0.5 s played while muted plus the 0.25 s since.
  EXPECT_NEAR(music->MenuMusic().Source()->Time(), before + 0.75, 0.05) << "un-muting does not restart the track";
  // Effects and music store their switches under separate keys, so one can be un-muted alone.
  EXPECT_TRUE(Kelvorin::SDK::KelvorinPrefs::Get<bool>(AudioManager::_muteKey));
  EXPECT_FALSE(Kelvorin::SDK::KelvorinPrefs::Get<bool>(MusicManager::_muteKey));
}

}  // namespace
}  // namespace Tessary::Testing
