/*
 * Checks when vibration feedback reaches the device, with the real device replaced by one that
 * records what it is asked to play. The fixture installs that device and a remote flag lookup as
 * shared hooks before a test and takes them out after it. Tests flip device support, the remote
 * flag, the stored user choice and the editor mode, then read the answers of HapticFeedback or the
 * recorded patterns. Throttling is tested by stepping game time with frames.
 */
#include "foundation/haptics/haptic_feedback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/foundation_fixture.h"
#include "foundation/hooks/app_hooks.h"
#include "foundation/hooks/device_services.h"
#include "foundation/prefs/kelvorin_prefs.h"

namespace Kelvorin {
namespace {

struct RecordingDevice : HapticsDevice {
  bool supported = true;
  std::vector<HapticPattern> played;
  bool IsSupported() const override { return supported; }
  void Play(HapticPattern pattern) override { played.push_back(pattern); }
};

class HapticFeedbackTest : public Testing::FoundationTest {
 protected:
  void SetUp() override {
    FoundationTest::SetUp();
    HapticsDevice::Install(&device);
    // The lookup reads remoteOn at the time of the call, so a test can flip it without installing
    // the hook again. It captures the fixture, so TearDown has to reset the hooks before the
    // fixture goes away.
    AppHooks::Installed().RemoteBool = [this](std::string_view key, bool fallback) {
      return key == "Vibrations" ? remoteOn : fallback;
    };
  }
  void TearDown() override {
    HapticsDevice::Install(nullptr);
    AppHooks::Reset();
    EditorMode::SetInsideEditor(false);
    HapticFeedback::Reset();
    FoundationTest::TearDown();
  }
  /// Game time runs at most 0.1 s a frame.
  void Advance(double seconds) {
    // A step of 0.0625 is a power of two, so the sums are exact: Advance(0.4375) runs seven frames
    // and Advance(1) sixteen.
    for (; seconds > 1e-9; seconds -= 0.0625) Frame(0.0625);
  }
  RecordingDevice device;
  bool remoteOn = true;
};

TEST_F(HapticFeedbackTest, AllThreeSwitchesMustBeOn) {
  struct Case {
    bool supported, remote, user, active;
  };
  const Case cases[] = {
      {true, true, true, true}, {false, true, true, false}, {true, false, true, false}, {true, true, false, false}};
  for (const Case& c : cases) {
    device.supported = c.supported;
    remoteOn = c.remote;
    HapticFeedback::SetVibrationActive(c.user);
    EXPECT_EQ(HapticFeedback::IsVibrationActive(), c.active) << c.supported << c.remote << c.user;
    // Availability leaves out the user's choice: the last row is available but not active.
    EXPECT_EQ(HapticFeedback::IsVibrationAvailable(), c.supported && c.remote);
  }
  // The remote switch off leaves the user's choice stored.
  EXPECT_EQ(SDK::KelvorinPrefs::Get<int>("Vibrations"), 0);
}

TEST_F(HapticFeedbackTest, DefaultsAreOnAndTheEditorIsAlwaysAvailable) {
  EXPECT_FALSE(SDK::KelvorinPrefs::Contains("Vibrations"));
  EXPECT_TRUE(HapticFeedback::IsVibrationActive());
  device.supported = false;
  EditorMode::SetInsideEditor(true);
  EXPECT_TRUE(HapticFeedback::IsVibrationActive());
  HapticFeedback::SetVibrationActive(false);
  EXPECT_FALSE(HapticFeedback::IsVibrationActive());
}

TEST_F(HapticFeedbackTest, SimpleFeedbackIsThrottledButPatternsAreNot) {
  Advance(1);
  EXPECT_TRUE(HapticFeedback::PlaySimple(VibrationType::Light));
  Advance(0.4375);
  EXPECT_FALSE(HapticFeedback::PlaySimple(VibrationType::Heavy));
  Advance(0.0625);
  // Half a second after Light the throttle has opened again. None is logged but neither played nor
  // counted, so Heavy still passes in the same frame.
  EXPECT_FALSE(HapticFeedback::PlaySimple(VibrationType::None));
  EXPECT_TRUE(HapticFeedback::PlaySimple(VibrationType::Heavy));
  HapticFeedback::PlayPattern(HapticPattern::Success);
  HapticFeedback::PlayPattern(HapticPattern::Success);
  EXPECT_THAT(device.played, ::testing::ElementsAre(HapticPattern::LightImpact, HapticPattern::HeavyImpact,
                                                    HapticPattern::Success, HapticPattern::Success));
  EXPECT_EQ(Log.Count("HapticFeedback: playing pattern: Success"), 2);
  EXPECT_EQ(Log.Count("HapticFeedback: playing simple: None"), 1);
}

TEST_F(HapticFeedbackTest, NoneDoesNotCountAsAFeedback) {
  Advance(1);
  EXPECT_FALSE(HapticFeedback::PlaySimple(VibrationType::None));
  EXPECT_TRUE(HapticFeedback::PlaySimple(VibrationType::Medium));
}

TEST(VibrationType, MapsToPatterns) {
  using VibrationTypeExtensions::ToHapticType;
  EXPECT_EQ(ToHapticType(VibrationType::None), HapticPattern::None);
  EXPECT_EQ(ToHapticType(VibrationType::Light), HapticPattern::LightImpact);
  EXPECT_EQ(ToHapticType(VibrationType::Medium), HapticPattern::MediumImpact);
  EXPECT_EQ(ToHapticType(VibrationType::Heavy), HapticPattern::HeavyImpact);
  // A number outside the enum falls back to Warning, not to None.
  EXPECT_EQ(ToHapticType(static_cast<VibrationType>(7)), HapticPattern::Warning);
}

}  // namespace
}  // namespace Kelvorin
