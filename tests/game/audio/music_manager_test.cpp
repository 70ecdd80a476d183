/*
 * Checks the two music tracks, menu and collection, as the manager fades from one to the other.
 * Volume on a track is the level its fade has reached; the source's volume is what remains after
 * muting and the global factor, so the tests read one or the other depending on what they check. A
 * track faded to zero is stopped, while a muted one keeps playing. Time moves through Advance, and
 * the set-up makes a new manager for each test.
 */
#include "game/audio/music_manager.h"

#include "game/audio/audio_fixture.h"
#include "game/tessary_manager.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

/// The scene's music over a rendered mixer, every track allowed unless a test says otherwise.
class MusicManagerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    settings = std::make_unique<OwnSettings>();
    audio = std::make_unique<MixedAudio>();
    music = &Engine::Object::Create("Music").AddComponent<MusicManager>();
    Frame();
    // A new manager keeps both tracks muted until a sound mode arrives, so the set-up gives it
    // one.
    music->DetermineAllowedTracks(SoundMode::MusicAndAmbient);
  }
  void TearDown() override {
    audio.reset();
    settings.reset();
    ScreenTest::TearDown();
  }
  float Menu() const { return music->MenuMusic().Volume; }
  float Level() const { return music->LevelMusic().Volume; }

  std::unique_ptr<OwnSettings> settings;
  std::unique_ptr<MixedAudio> audio;
  MusicManager* music = nullptr;
  const Engine::AudioClipRef menuTrack = Tone("menu", 550, 3), levelTrack = Tone("level", 330, 3);
};

TEST_F(MusicManagerTest, TheFirstMenuFadeOfARunTakesASecondAndLaterFadesAFifth) {
  music->PlayMenuTrack(menuTrack);
  EXPECT_EQ(music->CurrentSourceId(), "MainMenu");
  Advance(0.5);
  EXPECT_NEAR(Menu(), 0.5F, 0.03F);
  Advance(0.5);
  EXPECT_FLOAT_EQ(Menu(), 1);

  music->PlayCollectionTrack(levelTrack, 0.8F);
  EXPECT_EQ(music->CurrentSourceId(), "Level");
  // Mid-fade values are checked to within a frame.
  Advance(0.1);
  // Halfway through a fade of 0.2 s towards 0.8.
  EXPECT_NEAR(Level(), 0.4F, 0.07F);
  EXPECT_NEAR(Menu(), 0.5F, 0.08F);
  Advance(0.1);
  EXPECT_FLOAT_EQ(Level(), 0.8F);
  EXPECT_FLOAT_EQ(Menu(), 0);
  EXPECT_FALSE(music->MenuMusic().IsPlaying());

  music->PlayMenuTrack(menuTrack);
  Advance(0.1);
  EXPECT_NEAR(Menu(), 0.5F, 0.08F) << "only the run's first menu fade is slow";
}

TEST_F(MusicManagerTest, ANewRequestCancelsThePendingStopOfTheTrackItBringsBack) {
  music->PlayCollectionTrack(levelTrack, 1);
  Advance(0.25);
  music->PlayMenuTrack(menuTrack);
  Advance(0.1);
  // The menu request left the collection track fading out with a stop due at the end. Asking for
  // it again must drop that stop, or the track could be cut off after it had started to fade back
  // in.
  music->PlayCollectionTrack(levelTrack, 1);
  Advance(0.3);
  EXPECT_TRUE(music->LevelMusic().IsPlaying());
  EXPECT_FLOAT_EQ(Level(), 1);
  EXPECT_FALSE(music->MenuMusic().IsPlaying());
}

TEST_F(MusicManagerTest, TheSoundModeDecidesWhichTracksAreHeardWhileBothPlay) {
  struct Case {
    SoundMode Mode;
    bool MenuHeard, LevelHeard;
  };
  for (const Case& c : {Case{SoundMode::None, false, false}, Case{SoundMode::MusicOnly, true, false},
                        Case{SoundMode::MusicAndAmbient, true, true}}) {
    SCOPED_TRACE(static_cast<int>(c.Mode));
    music->DetermineAllowedTracks(c.Mode);
    music->PlayMenuTrack(menuTrack);
    // Long enough for the run's slow first fade of 1 s; the fades after it take 0.2 s.
    Advance(1.1);
    EXPECT_EQ(music->MenuMusic().Source()->Volume() > 0.9F, c.MenuHeard);
    // A track the mode does not allow is muted, not stopped.
    EXPECT_TRUE(music->MenuMusic().IsPlaying());
    music->PlayCollectionTrack(levelTrack, 1);
    Advance(0.3);
    EXPECT_EQ(music->LevelMusic().Source()->Volume() > 0.9F, c.LevelHeard);
    EXPECT_TRUE(music->LevelMusic().IsPlaying());
  }
}

TEST_F(MusicManagerTest, TheModeReachesTheMusicWhenItIsDeterminedLater) {
  // The set-up's manager already has a mode and holds the instance, so it is destroyed, and a
  // frame run, before a fresh one is made.
  Engine::Object::Destroy(music->GetObject());
  Frame();
  music = &Engine::Object::Create("Music").AddComponent<MusicManager>();
  Frame();
  EXPECT_TRUE(music->MenuMusic().IsMuted) << "every track waits, silent, for the sound mode";
  TessaryManager::SoundModeDetermined.Invoke(SoundModeDetermination(SoundMode::MusicOnly));
  EXPECT_FALSE(music->MenuMusic().IsMuted);
  EXPECT_TRUE(music->LevelMusic().IsMuted);
}

TEST_F(MusicManagerTest, TheGlobalFactorSilencesBothTracksWithoutStoppingTheFades) {
  music->PlayMenuTrack(menuTrack);
  Advance(0.5);
  music->VolumeMul = 0;
  Advance(0.25);
  EXPECT_FLOAT_EQ(music->MenuMusic().Source()->Volume(), 0);
  // 0.5 from the first half second plus 0.25 since: a factor of zero does not hold the fade.
  EXPECT_NEAR(Menu(), 0.75F, 0.03F) << "the fade goes on underneath";
  music->VolumeMul = 1;
  Advance(0.5);
  EXPECT_FLOAT_EQ(music->MenuMusic().Source()->Volume(), 1);
}

TEST_F(MusicManagerTest, ASecondPlayerIsRefusedAndTheFirstPlaysOn) {
  music->PlayMenuTrack(menuTrack);
  MusicManager& second = Engine::Object::Create("Second").AddComponent<MusicManager>();
  Advance(1.1);
  EXPECT_EQ(MusicManager::Instance(), music);
  EXPECT_FLOAT_EQ(music->MenuMusic().Source()->Volume(), 1);
  EXPECT_EQ(second.CurrentSource(), nullptr);
}

}  // namespace
}  // namespace Tessary::Testing
