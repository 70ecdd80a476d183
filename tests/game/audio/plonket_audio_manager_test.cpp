/*
 * Checks how a rock's sounds are chosen, placed and mixed. The tests call the manager's touch
 * methods directly and then step frames, because gliding, fading and panning advance frame by
 * frame. A sound absent from the table means silence rather than an error. The drag loop is kept
 * apart from the one-shot sounds: Move starts it, NoMove or StopAll ends it, and DragSound gives
 * its source, or null when there is none.
 */
#include "game/audio/plonket_audio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/input/finger.h"
#include "engine/render/components/camera.h"
#include "engine/scene/transform.h"
#include "game/audio/audio_fixture.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

/// A rock 10 units before the main camera, with a tap and a drag loop but no press, release or paint sound.
class PlonketAudioTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    settings = std::make_unique<OwnSettings>();
    audio = std::make_unique<MixedAudio>();
    Engine::Object& cameraObject = Engine::Object::Create("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    cameraObject.AddComponent<Engine::Camera>().IsMain = true;
    // The rock stays inactive until its settings are assigned, so the manager finds its clips in
    // place when it is activated.
    Engine::Object& rockObject = Dormant("Rock");
    rock = &rockObject.AddComponent<PlonketAudioManager>();
    rock->settings = std::make_shared<PlonketSoundSettings>();
    rock->settings->clips = {{.name = "tap", .clip = Tone("tap", 600, 0.3)},
                             {.name = "move", .clip = Tone("move", 200, 1)}};
    rockObject.SetActive(true);
  }
  void TearDown() override {
    audio.reset();
    settings.reset();
    ScreenTest::TearDown();
  }
  static Engine::Finger At(float x, float y) {
    Engine::Finger finger;
    finger.ScreenPosition = {x, y};
    return finger;
  }

  std::unique_ptr<OwnSettings> settings;
  std::unique_ptr<MixedAudio> audio;
  PlonketAudioManager* rock = nullptr;
};

TEST_F(PlonketAudioTest, TouchSoundsMissingFromTheTableAreSkippedWithoutAWord) {
  rock->Press(At(270, 480));
  rock->Release(1);
  rock->Paint({0, 0, 0});
  EXPECT_FALSE(rock->IsPlaying());
  // The streamed front() is evaluated only when the check fails, which means there is an entry, so
  // an empty log is never read.
  EXPECT_TRUE(logged.empty()) << logged.front();
  rock->Tap(At(270, 480));
  EXPECT_TRUE(rock->IsPlaying());
}

TEST_F(PlonketAudioTest, TheSoundJumpsToAFingerWhileSilentGlidesWhilePlayingAndPansToItsSide) {
  rock->Tap(At(540, 480));
  const Engine::Vector3 right = rock->SoundPosition();
  EXPECT_GT(right.x, 0) << "silent, it jumped to the finger at the right edge";
  EXPECT_FLOAT_EQ(right.z, -9) << "on the plane just before the camera";

  rock->StickToFinger(Engine::Vector3(-right.x, 0, 0));
  EXPECT_FLOAT_EQ(rock->SoundPosition().x, right.x) << "while the tap sounds it glides instead";
  // From x to -x the way is -2x, so the first frame lands on x - 0.3 * 2x = 0.4x.
  Frame();
  EXPECT_NEAR(rock->SoundPosition().x, right.x * 0.4F, 1e-4F) << "three tenths of the way a frame";
  Engine::AudioSource* tap = rock->Play("tap");
  ASSERT_NE(tap, nullptr);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_LT(tap->Pan(), -0.3F) << "heard from the left once it is there";
}

TEST_F(PlonketAudioTest, TheDragLoopFollowsTheSpeedAndStopsOnceFadedOut) {
  rock->Move({0, 0, 0}, 0.005F);
  EXPECT_EQ(rock->DragSound(), nullptr) << "too slow to start it";
  rock->Move({0, 0, 0}, 3);
  Engine::AudioSource* loop = rock->DragSound();
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->Loop());
  EXPECT_FLOAT_EQ(loop->Volume(), 0) << "it starts silent and rises";
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_NEAR(loop->Volume(), 1, 0.01F) << "the speed is capped at full level";

  // `loop` keeps the source's address from before the fade, since DragSound is null afterwards and
  // could not show that the source itself stopped.
  rock->NoMove();
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(rock->DragSound(), nullptr);
  EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(PlonketAudioTest, AfterStopAllTheDragLeavesTheSourceItHadToTheNextSound) {
  rock->Move({0, 0, 0}, 1);
  ASSERT_NE(rock->DragSound(), nullptr);
  // NoMove begins the fade and StopAll cuts it short, after which Play may give the same source to
  // the tap. A reference still held by the drag would pull the tap's volume below 1 or stop it.
  rock->NoMove();
  rock->StopAll();
  Engine::AudioSource* tap = rock->Play("tap");
  ASSERT_NE(tap, nullptr);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(tap->IsPlaying()) << "the drag's fade-out must not reach the tap";
  EXPECT_FLOAT_EQ(tap->Volume(), 1);
  EXPECT_EQ(rock->DragSound(), nullptr);
}

}  // namespace
}  // namespace Tessary::Testing
