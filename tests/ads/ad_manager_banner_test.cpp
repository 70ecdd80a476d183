/*
 * Drives the ad manager's banner handling through the fixture's networks and policy, checking what
 * is visible and how much room is reported. A test sets the loaded ads, the banner height and the
 * margin, requests AppBanner, then changes one condition. The distinction running through the
 * tests is between the request, which reserves the room, and the banner's visibility, which can
 * come and go while the request stands. Play carries the tests past the periodic look at the
 * networks, and Wait past the hours since the first run.
 */
#include <gtest/gtest.h>

#include "ads/ads_fixture.h"
#include "engine/core/screen.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::DateTime;
using Kelvorin::TimeSpan;

/// A banner network with a banner of 150 pixels loaded, under a policy that adds a margin of 17.
class BannerTest : public AdsTest {
 protected:
  // Passing false leaves the manager uninitialized, so that a test can set remote values or the
  // first run time before calling Init itself.
  AdManager& StartWithBanner(bool init = true) {
    Start(init);
    Standard().Ready = {AdType::Banner};
    Standard().Height = 150;
    Policy().Margin = 17;
    return Manager();
  }
};

TEST_F(BannerTest, TheBannerComesWithItsRequestAndGoesWithItsWithdrawal) {
  StartWithBanner();
  EXPECT_EQ(AdManager::BannerHeight(), 0) << "nothing requested";
  // The callback fails the test if it ever runs, which also covers the withdrawal below.
  EXPECT_TRUE(Manager().ShowIfAvailable(AdFlow::AppBanner, [] { FAIL() << "a banner runs no callback"; }));
  EXPECT_TRUE(Standard().BannerVisible);
  EXPECT_EQ(Manager().ActiveBannerNet(), &Standard());
  // 150 from the network plus the margin of 17. With no remote edge set, all of it counts at the
  // bottom.
  EXPECT_EQ(AdManager::BannerHeight(), 167);
  EXPECT_EQ(AdManager::BannerHeightBottom(), 167);
  EXPECT_EQ(AdManager::BannerHeightTop(), 0);
  EXPECT_EQ(Policy().CrashLines.back(), "[CLT/AdManager]: about to show banner.");

  // Withdrawing ends the request itself: the room drops to 0 and AdDone reports the flow as
  // finished.
  Manager().Hide();
  EXPECT_FALSE(Standard().BannerVisible);
  EXPECT_EQ(Manager().ActiveBannerNet(), nullptr);
  EXPECT_EQ(AdManager::BannerHeight(), 0);
  EXPECT_EQ(Policy().Param("AdDone", "flow"), "AppBanner");
  EXPECT_EQ(Policy().Param("AdDone", "result"), "Finished");
  EXPECT_EQ(Policy().CrashLines.back(), "[CLT/AdManager]: about to hide banner.");
}

TEST_F(BannerTest, AModalPanelTakesTheBannerAwayWhileItIsOpen) {
  StartWithBanner();
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::AppBanner));
  Manager().OnModalPanelShowing(true);
  EXPECT_FALSE(Standard().BannerVisible);
  EXPECT_EQ(AdManager::BannerHeightBottom(), 167) << "the request stands, and with it the room kept";
  // Closing the panel brings the banner back with no second ShowIfAvailable, because the request
  // was never withdrawn.
  Manager().OnModalPanelShowing(false);
  EXPECT_TRUE(Standard().BannerVisible);
}

TEST_F(BannerTest, ABannerAskedForOfflineShowsOnceOnlineWithOneLoaded) {
  Configure({{"online", false}});
  Start();
  Policy().Margin = 17;
  EXPECT_TRUE(Manager().ShowIfAvailable(AdFlow::AppBanner)) << "no connection does not refuse the request";
  EXPECT_TRUE(Standard().Shown.empty());
  // The screen size fixes the default height: 540 by 960 gives 85, and the margin is added to that
  // as well.
  Engine::Screen::SetGameSize(540, 960);
  EXPECT_EQ(AdManager::BannerHeight(), 17 + 85) << "the default height while no network has one";
  EXPECT_TRUE(Logged("Unable to retrieve banner height"));

  Configure({{"online", true}});
  Standard().Ready = {AdType::Banner};
  Standard().Height = 120;
  // 4.8 s stops just short of the 5 s look; the further 0.3 s makes 5.1 s and passes it. The
  // height then changes from the default to the network's, 120 + 17 = 137.
  Play(4.8);
  EXPECT_FALSE(Standard().BannerVisible) << "looked at every 5 s";
  Play(0.3);
  EXPECT_TRUE(Standard().BannerVisible);
  EXPECT_EQ(Standard().Refreshes, 1) << "the networks' upkeep runs with the look";
  EXPECT_EQ(AdManager::BannerHeight(), 137);

  // The remembered 120 is used in place of the 0, so the total stays 137.
  Standard().Height = 0;
  EXPECT_EQ(AdManager::BannerHeight(), 137) << "a reported 0 keeps the last height";
  EXPECT_TRUE(Logged("Banner network returned 0 height"));
  Standard().Ready.clear();
  // Long enough to be sure of one more look. The banner goes, yet the room stays, as the request
  // still stands.
  Play(5.1);
  EXPECT_FALSE(Standard().BannerVisible) << "a network that has none any more is taken off";
  EXPECT_EQ(AdManager::BannerHeightBottom(), 137);
}

TEST_F(BannerTest, NoBannerBeforeTheHoursAfterTheFirstRun) {
  StartWithBanner(false);
  ads->Remote("AdBannerMinHours", "3");
  // Two hours since the first run against a minimum of three: refused now, allowed once the 3600 s
  // wait brings it to three.
  Policy().FirstRunAt = DateTime::UtcNow() - TimeSpan::FromHours(2);
  Manager().Init(true);
  EXPECT_FALSE(Manager().ShowIfAvailable(AdFlow::AppBanner));
  EXPECT_FALSE(Standard().BannerVisible);
  Wait(3600);
  EXPECT_TRUE(Manager().ShowIfAvailable(AdFlow::AppBanner));
  // The banner is showing at this point. Unlike a modal panel, a refusal gives up the request too,
  // so the height falls to 0.
  Policy().Reasons[AdFlow::AppBanner] = "banner_config";
  EXPECT_FALSE(Manager().ShowIfAvailable(AdFlow::AppBanner)) << "a refused request withdraws the banner";
  EXPECT_FALSE(Standard().BannerVisible);
  EXPECT_EQ(AdManager::BannerHeight(), 0);
}

TEST_F(BannerTest, TheRemoteEdgeIsTopOnlyForTopInAnyCase) {
  // Case is ignored but spaces are not trimmed, so "Top " falls to the bottom, as does a null
  // entry, for which no remote value is set.
  const std::pair<const char*, BannerPosition> cases[] = {{"TOP", BannerPosition::Top},
                                                          {"top", BannerPosition::Top},
                                                          {"Top ", BannerPosition::Bottom},
                                                          {"bottom", BannerPosition::Bottom},
                                                          {nullptr, BannerPosition::Bottom}};
  for (auto [remote, position] : cases) {
    StartWithBanner(false);
    if (remote) ads->Remote("BannerPosition", remote);
    Manager().Init(true);
    ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::AppBanner));
    EXPECT_EQ(AdManager::GetBannerPosition(), position) << (remote ? remote : "absent");
    EXPECT_EQ(AdManager::BannerHeightTop(), position == BannerPosition::Top ? 167 : 0) << (remote ? remote : "absent");
    EXPECT_EQ(AdManager::BannerHeightBottom(), position == BannerPosition::Bottom ? 167 : 0);
  }
}

TEST(BannerDefaultHeight, IsTheSmallerOfAFractionOfHeightAndOfWidthRoundedUp) {
  // Growing 960 to 1170 leaves 85, so width is the limit there. At 768 by 1024 the width would
  // allow more than 119, so the 93 comes from the height. Doubling 540 by 960 gives 169, not 170,
  // because rounding up comes after the fraction is taken.
  const std::tuple<int, int, int> cases[] = {{540, 960, 85}, {540, 1170, 85}, {768, 1024, 93}, {1080, 1920, 169}};
  for (auto [width, height, banner] : cases) {
    Engine::Screen::SetGameSize(width, height);
    EXPECT_EQ(AdManager::GetDefaultBannerHeight(), banner) << width << "x" << height;
  }
}

TEST_F(BannerTest, APaidBannerImpressionCountsAsItsShowFirst) {
  StartWithBanner();
  ASSERT_TRUE(Manager().ShowIfAvailable(AdFlow::AppBanner));
  Manager().RegisterImpressionRevenue("Standard", "Meadow", "unknown", AdType::Banner, "USD", 0.001, &Standard());
  // The whole event list is compared, so the show event must appear exactly once, ahead of the two
  // revenue events, with nothing else sent.
  EXPECT_EQ(Events(), (std::vector<std::string>{"AdShowBanner", "ad_impression", "custom_ad_impression"}));
  EXPECT_FALSE(Policy().Sent("AdShowBanner")[0]->CountEvent) << "banners send no count event";
  EXPECT_EQ(Policy().Param("AdShowBanner", "flow"), "AppBanner");
}

}  // namespace
}  // namespace Tessary::Testing
