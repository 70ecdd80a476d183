/*
 * Checks what happens when the program starts: the first run and version history kept in stored
 * settings, the order of initialization, and the quality and store id lookups. A launch is
 * imitated by reopening the settings, resetting the static state of the start classes and
 * performing the initialization again. What one launch stores is therefore what the next one
 * reads, and a test with several launches moves the fake clock between them to control elapsed
 * time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "foundation/app/app_id.h"
#include "foundation/app/app_quality.h"
#include "foundation/app/app_run.h"
#include "foundation/app/app_version.h"
#include "foundation/app/initialize_sdk.h"
#include "foundation/foundation_fixture.h"
#include "foundation/hooks/device_services.h"
#include "support/source_tree.h"

namespace Kelvorin::SDK {
namespace {

using Tessary::Utilities::InitializationState;
using Tessary::Utilities::InitializeSDK;

/// Each `Start` is one launch of the program on the same stored settings.
class AppStartTest : public ::testing::Test {
 protected:
  // The resets forget what the previous launch held in memory, so that the next one has to read
  // the stored settings. The version text must be set before Perform, which compares it with the
  // stored one and saves it.
  void Start(const char* version) {
    Settings.Reopen();
    AppRun::Reset();
    AppVersion::Reset();
    InitializeSDK::Reset();
    AppVersion::SetApplicationVersionText(version);
    InitializeSDK::Perform();
  }
  void TearDown() override {
    AppRun::Reset();
    AppVersion::Reset();
    InitializeSDK::Reset();
  }

  Testing::StoredSettings Settings;
  Testing::LogCapture Log;
};

TEST_F(AppStartTest, FirstRunStoresItsTimeAndVersions) {
  // Before any launch there is no previous version; the first launch then makes it equal to the
  // current one, so a fresh install does not look like an update.
  EXPECT_FALSE(AppVersion::Previous());
  Start("1.50.0");
  EXPECT_EQ(InitializeSDK::State(), InitializationState::Initialized);
  EXPECT_TRUE(AppRun::IsFirstRun());
  EXPECT_EQ(AppRun::FirstRunTime().Ticks(), Settings.Clock.UtcNow().Ticks);
  EXPECT_EQ(AppVersion::First(), AppVersion::Current());
  EXPECT_EQ(AppVersion::Previous(), AppVersion::Current());
  EXPECT_FALSE(AppVersion::IsVersionChanged());
  EXPECT_EQ(KelvorinPrefs::Get<std::string>("CurAppVersion"), "1.50.0");
  EXPECT_TRUE(KelvorinPrefs::Contains("FirstRunTime"));
  // The exact order matters here: the version is initialized before the run data.
  EXPECT_THAT(Log.Lines, ::testing::ElementsAre("InitializingSDK", "SettingApplicationFramerate: target=60",
                                                "Initializing: AppVersion", "Initializing: AppRun"));
}

TEST_F(AppStartTest, LaterRunsKeepTheFirstRunAndSeeUpdates) {
  Start("1.4.0");
  const DateTime first = AppRun::FirstRunTime();
  Settings.Store().Flush();  // the pause that ends the session
  // The 3600 seconds are the one hour expected from TimeSinceFirstRun below.
  Settings.Clock.Advance(3600);

  Start("1.4.0");
  EXPECT_FALSE(AppRun::IsFirstRun());
  EXPECT_EQ(AppRun::FirstRunTime(), first);
  EXPECT_FALSE(AppVersion::IsVersionChanged());
  EXPECT_NEAR(AppRun::TimeSinceFirstRun().TotalHours(), 1.0, 1e-9);

  // The previous version is the one the last launch stored, 1.4.0, while the first version stays
  // what the very first launch wrote.
  Start("1.5.0");
  EXPECT_EQ(AppVersion::Previous(), Version(1, 4, 0));
  EXPECT_EQ(AppVersion::Current(), Version(1, 5, 0));
  EXPECT_EQ(AppVersion::First(), Version(1, 4, 0));
  EXPECT_TRUE(AppVersion::IsVersionChanged());
  EXPECT_EQ(KelvorinPrefs::Get<std::string>("CurAppVersion"), "1.5.0");
}

TEST_F(AppStartTest, ADevVersionStoredBeforeCountsAsTheSame) {
  Start("1.5.0");
  // Overwrites what the launch stored, as if a dev build had run last. The suffix takes no part in
  // the comparison, so 1.5.0-dev and 1.5.0 are no change.
  Settings.Store().SetString("CurAppVersion", "1.5.0-dev");
  Settings.Store().Flush();
  Start("1.5.0");
  EXPECT_FALSE(AppVersion::IsVersionChanged());
}

TEST_F(AppStartTest, ASecondPerformDoesNothing) {
  Start("1.50.0");
  Log.Lines.clear();
  InitializeSDK::Perform();
  EXPECT_TRUE(Log.Lines.empty());
}

// An unreadable stored version throws out of Perform and leaves the state at Initializing. A
// further Perform does not begin again, which the empty log shows.
TEST_F(AppStartTest, AFailureLeavesTheStartHalfDone) {
  Settings.Store().SetString("CurAppVersion", "garbage");
  Settings.Store().Flush();
  EXPECT_THROW(Start("1.50.0"), Engine::FormatError);
  EXPECT_EQ(InitializeSDK::State(), InitializationState::Initializing);
  Log.Lines.clear();
  InitializeSDK::Perform();
  EXPECT_TRUE(Log.Lines.empty());
}

TEST_F(AppStartTest, HoursSinceTheLastSessionReadTheLegacyDate) {
  Start("1.50.0");
  KelvorinPrefs::Set(AppRun::LastSessionTimeKey, DateTime::UtcNow());
  // 5400 seconds are 1.5 hours. Without the stored date the answer is 0, not an error.
  Settings.Clock.Advance(5400);
  EXPECT_FLOAT_EQ(AppRun::GetHoursSinceLastSession(), 1.5F);
  KelvorinPrefs::DeleteValue(AppRun::LastSessionTimeKey);
  EXPECT_FLOAT_EQ(AppRun::GetHoursSinceLastSession(), 0);
}

TEST(SelectQuality, RenderScaleFollowsTheGraphicsTier) {
  // Tiers 0 and 1 lower the scale; the values outside 0 to 2 tried here, 3 and -1, get the full
  // 1.0.
  const std::pair<int, float> cases[] = {{0, 0.65F}, {1, 0.75F}, {2, 1.0F}, {3, 1.0F}, {-1, 1.0F}};
  struct Tiered : DeviceServices {
    int tier = 0;
    int GraphicsTier() const override { return tier; }
  } device;
  DeviceServices::Install(&device);
  for (auto [tier, scale] : cases) {
    device.tier = tier;
    SelectQuality::Perform();
    EXPECT_FLOAT_EQ(AppQuality::RenderScale(), scale) << tier;
  }
  // The installed device is a local of this test, so it must be taken out before it goes out of
  // scope.
  DeviceServices::Install(nullptr);
}

TEST(AppId, LoadsTheShippedStoreIdsAndRetriesWhenMissing) {
  Testing::LogCapture log;
  // This root has no container, so the load fails with a log line and a null. The failure is not
  // remembered: once the root points to the content, the next call loads it, and later calls give
  // the same instance.
  Engine::Assets::SetRoot(Tessary::Testing::SourceTree() / "tests");
  EXPECT_EQ(GameApp::Data::AppId::Instance(), nullptr);
  EXPECT_THAT(log.Lines,
              ::testing::ElementsAre("NullError: failed to load the AppId container: path=Kelvorin/SDK/ApplicationId"));

  Engine::Assets::SetRoot(Tessary::Testing::SourceTree() / "content");
  const auto ids = GameApp::Data::AppId::Instance();
  ASSERT_NE(ids, nullptr);
  EXPECT_FALSE(ids->Android.empty());
  EXPECT_FALSE(ids->iOS.empty());
  EXPECT_EQ(GameApp::Data::AppId::Instance(), ids);
  // The asset root is global and would otherwise stay set for the tests that follow.
  Engine::Assets::Reset();
}

}  // namespace
}  // namespace Kelvorin::SDK
