/*
 * Feeds paid impressions and a load notice straight into the manager and reads back what the fake
 * policy recorded. RegisterImpressionRevenue sends two events per payment, adds US dollars to a
 * static total and sends "ad_target" once when that total reaches the remote target early enough.
 * The last test covers the other route, where a notice from a second thread waits for frames on
 * the main thread.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ads/ads_fixture.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::DateTime;
using Kelvorin::TimeSpan;

TEST_F(AdsTest, APaidImpressionIsReportedTwiceAndToAttribution) {
  Start();
  // The network passed last decides the "class" parameter: Secondary() is reported as "Secondary".
  Manager().RegisterImpressionRevenue("Mediation", "Meadow", "unknown", AdType::Interstitial, "USD", 0.25,
                                      &Secondary());
  // The whole list is compared, so a third event, such as "ad_target", would fail here.
  EXPECT_EQ(Events(), (std::vector<std::string>{"ad_impression", "custom_ad_impression"}));
  for (const char* name : {"ad_impression", "custom_ad_impression"}) {
    const FakeAdsHelper::Event& event = *Policy().Sent(name)[0];
    EXPECT_EQ(event.Data, (Services::AnalyticsData{{"ad_platform", "Mediation"},
                                                   {"ad_source", "Meadow"},
                                                   {"ad_unit_name", "unknown"},
                                                   {"ad_format", "Interstitial"},
                                                   {"currency", "USD"},
                                                   {"value", 0.25},
                                                   {"mtr", 1},
                                                   {"class", "Secondary"}}))
        << name;
    // 0.25 has an exact binary form, so plain equality holds between float and double.
    EXPECT_EQ(event.ValueToSum, 0.25F) << name;
    EXPECT_FALSE(event.CountEvent) << name;
  }
  EXPECT_FLOAT_EQ(AdManager::TotalAdRevenue(), 0.25F);
}

TEST_F(AdsTest, OnlyUsDollarsCountTowardsTheTotal) {
  Start();
  // The currency is matched in any case: 0.5 USD and 0.25 usd make 0.75, and the 0.5 eur is left
  // out of the total though it is still reported.
  const std::pair<const char*, float> payments[] = {{"USD", 0.5F}, {"eur", 0.5F}, {"usd", 0.25F}};
  for (auto [currency, revenue] : payments)
    Manager().RegisterImpressionRevenue("Mediation", "Meadow", "unknown", AdType::Rewarded, currency, revenue,
                                        &Standard());
  EXPECT_FLOAT_EQ(AdManager::TotalAdRevenue(), 0.75F);
  EXPECT_EQ(CountOf("ad_impression"), 3) << "every payment is reported";
}

TEST_F(AdsTest, TheRevenueTargetCountsOnlyWithinItsWholeHoursOfTheFirstRun) {
  struct Case {
    const char* what;
    int minutesSinceFirstRun;
    bool sent;
  };
  // Hours are cut to whole ones before the comparison with AdTargetHours. 119 minutes count as 1
  // hour and are still within the limit of 1, while 121 minutes count as 2 and are past it.
  const Case cases[] = {{"1 h 59 min", 119, true}, {"2 h 01 min", 121, false}};
  for (const Case& c : cases) {
    // Started without Init so that the target, the hours and the first run are in place when Init
    // runs.
    Start(false);
    ads->Remote("AdTargetTotal", "0.4");
    ads->Remote("AdTargetHours", "1");
    Policy().FirstRunAt = DateTime::UtcNow() - TimeSpan::FromSeconds(c.minutesSinceFirstRun * 60.0);
    Manager().Init(true);
    // One payment of 0.5 already passes the target of 0.4, so only the age of the first run
    // decides the outcome.
    Manager().RegisterImpressionRevenue("Mediation", "Meadow", "unknown", AdType::Interstitial, "USD", 0.5,
                                        &Standard());
    EXPECT_EQ(CountOf("ad_target"), c.sent ? 1 : 0) << c.what;
    EXPECT_EQ(AdManager::TargetReachedSent(), c.sent) << c.what;
    if (!c.sent) continue;
    EXPECT_EQ(Policy().Param("ad_target", "targetTotal"), "0.4");
    EXPECT_EQ(Policy().Param("ad_target", "targetHours"), "1");
    // The total is now 1.0 and still above the target, yet no second event may follow.
    Manager().RegisterImpressionRevenue("Mediation", "Meadow", "unknown", AdType::Interstitial, "USD", 0.5,
                                        &Standard());
    EXPECT_EQ(CountOf("ad_target"), 1) << "sent once";
  }
}

TEST_F(AdsTest, ALoadReportedFromAnotherThreadIsSentFromTheMainThreadAFrameLater) {
  Start();
  AdData data(AdType::AppOpen);
  data.segment = AdSegment::First;
  // These two seconds between making the data and reporting the load come back as loadTimeSeconds.
  Wait(2);
  // The join ends the call before the next check, so a count of 0 shows that the other thread sent
  // nothing itself. It also keeps the captured data alive for as long as the thread uses it.
  std::thread([&] { Manager().NotifyAdLoaded(data, "Mediation", "Meadow"); }).join();
  EXPECT_EQ(CountOf("AdLoaded"), 0);
  Frames(3);
  ASSERT_EQ(CountOf("AdLoaded"), 1);
  EXPECT_EQ(Policy().Param("AdLoaded", "type"), "AppOpen") << "the kind as it is";
  EXPECT_EQ(Policy().Param("AdLoaded", "network"), "Mediation");
  EXPECT_EQ(Policy().Param("AdLoaded", "mediated"), "Meadow");
  EXPECT_EQ(Policy().Param("AdLoaded", "segment"), "First");
  EXPECT_NEAR(std::stod(Policy().Param("AdLoaded", "loadTimeSeconds")), 2.0, 0.05);
}

}  // namespace
}  // namespace Tessary::Testing
