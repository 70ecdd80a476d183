/*
 * Checks when the manager rereads its remote limits and passes pauses on to its networks. The
 * tests change a remote value after Start, trigger an update or a resume, and count the entries in
 * Policy().InitializeAdsCalls, one for each reading.
 */
#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "engine/scene/scene.h"
#include "services/remote_config/remote_config_helper.h"

namespace Tessary::Testing {
namespace {

TEST_F(AdsTest, EveryRemoteConfigurationOutcomeRereadsTheLimitsAndReportsThem) {
  Start();
  ads->Remote("AdRewardedPerPeriod", "5");
  ads->Remote("AdRewardedPeriodMinutes", "2.5");
  // Text that is not a number does not stop the update: this limit is reported as 0 and the other
  // two keep their new values.
  ads->Remote("AdBannerMinHours", "nonsense");
  Kelvorin::SDK::RemoteConfigHelper::RemoteConfigUpdateAction.Invoke();
  EXPECT_EQ(Policy().Sent("AdSettings")[0]->Data,
            (Services::AnalyticsData{
                {"AD_BANNER_MIN_HOURS", "0"}, {"AD_REWARDED_PER_PERIOD", "5"}, {"AD_REWARDED_PERIOD_MINUTES", "2.5"}}));
  EXPECT_EQ(Policy().InitializeAdsCalls, (std::vector<bool>{false, false}))
      << "the policy's counters at Init and again, for a user who is not new";
  Manager().Init(true);
  EXPECT_EQ(Policy().InitializeAdsCalls.size(), 2u) << "Init runs once";
}

TEST_F(AdsTest, PauseAndResumeReachTheNetworksAndAResumeRereadsTheLimits) {
  Start();
  Engine::SceneManager::BroadcastPause(true);
  // An hour and a half of wall time passes without a frame, as it would with the game in the
  // background.
  Wait(90 * 60);
  Engine::SceneManager::BroadcastPause(false);
  EXPECT_EQ(Standard().Pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(Secondary().Pauses, (std::vector<bool>{true, false}));
  // One entry from Init and one from the resume; the pause itself adds none.
  EXPECT_EQ(Policy().InitializeAdsCalls.size(), 2u);
}

TEST_F(AdsTest, AResumeBeforeInitRereadsTheLimitsToo) {
  Start(false);
  ads->Remote("AdRewardedPerPeriod", "4");
  Engine::SceneManager::BroadcastPause(true);
  Engine::SceneManager::BroadcastPause(false);
  EXPECT_EQ(Policy().InitializeAdsCalls.size(), 1u) << "the player who has not passed the gate yet";
  EXPECT_EQ(Manager().AdRewardedPerPeriod, 4);
}

TEST_F(AdsTest, TheFirstFrameRaisesTheDevelopersAlertForEachDebugSwitch) {
  // The switches are static, so they can be set before the manager exists. The alerts come with
  // the first frame.
  AdManager::DEBUG_ADS_FORCE_SHOW = true;
  AdManager::DEBUG_ADS_NO_INTERNET = true;
  Start();
  Frame();
  EXPECT_EQ(Policy().DevAlerts, (std::vector<std::string>{"DEBUG_ADS_FORCE_SHOW", "DEBUG_ADS_NO_INTERNET: True"}));
}

}  // namespace
}  // namespace Tessary::Testing
