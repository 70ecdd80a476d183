/*
 * Plays two tones through the older music manager and follows the volume of each track's own
 * source as time advances. FadeTo names the track that should remain: it rises while the other
 * falls, and a source that has faded out is stopped.
 */
#include "game/audio/legacy/plonket_music_manager.h"

#include "engine/audio/audio_source.h"
#include "game/audio/audio_fixture.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

class PlonketMusicTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    audio = std::make_unique<MixedAudio>();
    Engine::Object& holder = Dormant("OldMusic");
    music = &holder.AddComponent<PlonketMusicManager>();
    music->tracks = {{.id = "a", .clip = Tone("a", 300, 3)}, {.id = "b", .clip = Tone("b", 400, 3)}};
    holder.SetActive(true);
  }
  void TearDown() override {
    audio.reset();
    ScreenTest::TearDown();
  }
  Engine::AudioSource& Source(int track) const { return music->tracks[track].audioSource.Required(); }

  std::unique_ptr<MixedAudio> audio;
  PlonketMusicManager* music = nullptr;
};

TEST_F(PlonketMusicTest, AFadeWaitsItsDelayCrossesLinearlyAndStopsTheOthers) {
  EXPECT_EQ(PlonketMusicManager::Instance(), music);
  music->FadeTo("a", 0, 0.5F);
  Advance(0.5);
  EXPECT_FLOAT_EQ(Source(0).Volume(), 1);
  EXPECT_FALSE(music->InFade());
  music->FadeTo("a", 0, 0.5F);
  EXPECT_FALSE(music->InFade()) << "the current track asked again changes nothing";

  music->FadeTo("b", 0.25F, 0.5F);
  EXPECT_EQ(music->TrackId(), "b");
  // The fade to b runs from 0.25 s to 0.75 s after the call. The three quarter-second steps
  // therefore end at its start, at its middle, where both volumes are near 0.5, and at its end.
  Advance(0.25);
  EXPECT_FLOAT_EQ(Source(0).Volume(), 1) << "nothing moves during the delay";
  Advance(0.25);
  EXPECT_NEAR(Source(0).Volume(), 0.5F, 0.04F);
  EXPECT_NEAR(Source(1).Volume(), 0.5F, 0.04F);
  Advance(0.25);
  EXPECT_FALSE(Source(0).IsPlaying());
  EXPECT_FLOAT_EQ(Source(1).Volume(), 1);

  music->FadeTo("nothing", 0, 0.25F);
  EXPECT_EQ(music->TrackId(), "");
  Advance(0.25);
  EXPECT_FALSE(Source(1).IsPlaying()) << "an unknown id fades everything out";
}

}  // namespace
}  // namespace Tessary::Testing
