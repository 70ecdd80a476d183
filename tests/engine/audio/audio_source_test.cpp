/*
 * Checks that an audio source's voice follows mixer time, its object's active state and the
 * presence of a shared mixer. The fixture lends its own mixer to all sources, and time moves only
 * through Advance, so no audio device is needed.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_fixture.h"

namespace Engine::Testing {
namespace {

AudioClipRef Tone(float seconds) {
  const int frames = static_cast<int>(seconds * 48000);
  return AudioClip::Create("tone", std::vector<float>(frames, 0.25F), 1, 48000);
}

struct AudioSourceTest : SceneTest {
  Mixer mixer;
  void SetUp() override {
    SceneTest::SetUp();
    AudioSource::SetSharedMixer(&mixer);
  }
  void TearDown() override {
    // The scene goes first, while the shared mixer is still set; the pointer is then cleared
    // before the mixer is destroyed.
    SceneTest::TearDown();
    AudioSource::SetSharedMixer(nullptr);
  }
};

TEST_F(AudioSourceTest, VoiceEndsOnTimeWithoutDeviceAndStopsWithItsObject) {
  Object& object = Object::Create("Speaker");
  auto& source = object.AddComponent<AudioSource>();
  source.SetClip(Tone(0.5F));
  // At pitch 2 the 0.5 s clip lasts 0.25 s: still playing at 0.2 s, over at 0.3 s.
  source.SetPitch(2);
  source.Play();
  mixer.Advance(0.2);
  EXPECT_TRUE(source.IsPlaying());
  mixer.Advance(0.1);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play();
  mixer.Advance(2);
  EXPECT_TRUE(source.IsPlaying());
  object.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, WithoutMixerEverythingIsSilentAndSafe) {
  AudioSource::SetSharedMixer(nullptr);
  auto& source = Object::Create("Speaker").AddComponent<AudioSource>();
  source.SetClip(Tone(0.1F));
  source.Play();
  source.PlayOneShot(Tone(0.1F));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0);
}

}  // namespace
}  // namespace Engine::Testing
