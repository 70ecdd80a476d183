// Paid impressions become revenue events, attribution events and, once, the revenue target.
#include "flows/ads_flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

TEST_F(AdsFlowTest, PaidImpressionsAreReportedAndTheTargetOnce) {
  // Each impression pays 0.025 USD: the first reaches the target of 0.02 USD, within the first hour.
  SetServices({{"ads", {{"fill", true}, {"valueMicros", 25000}}}});
  SetRemoteConfig({{"AdTargetTotal", 0.02}, {"AdTargetHours", 1}, {"ModeSelectionActive", true}});
  Launch();
  // Past onboarding, the menu shows the banner once it has loaded, and it is paid for.
  const std::string rock = FreshRock();
  Do("until BannerAd/Banner 30");
  Do("frames 60");

  ASSERT_EQ(Journal("ads", "paid", "Banner").size(), 1u);
  ASSERT_EQ(Events("ad_impression").size(), 1u);
  const Json first = Events("ad_impression")[0];
  EXPECT_EQ(first["ad_format"], "Banner");
  EXPECT_EQ(first["currency"], "USD");
  EXPECT_DOUBLE_EQ(first["value"].get<double>(), 0.025);
  EXPECT_EQ(first["ad_platform"], "Mediation");
  EXPECT_EQ(Events("custom_ad_impression").size(), 1u);
  EXPECT_EQ(FlowEvents("AdShowBanner", "AppBanner").size(), 1u) << "a paid banner counts as shown";
  const std::vector<Json> revenue = Journal("attribution", "event", "ad_revenue");
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0]["params"]["ad_format"], "Banner");
  ASSERT_EQ(Events("ad_target").size(), 1u);
  EXPECT_DOUBLE_EQ(Events("ad_target")[0]["targetTotal"].get<double>(), 0.02);
  // Attribution hears the target from the revenue rule and again from the analytics event of that name.
  const size_t targetsTracked = Journal("attribution", "event", "ad_target").size();
  EXPECT_GE(targetsTracked, 1u);

  // A modal panel takes the banner away; the banner that comes back is paid for again, and the target stays sent.
  Do("tap-rock " + rock);
  Do("until SelectModePopup 5");
  Do("tap SelectModePopup/CloseBtn");
  Do("frames 60");
  EXPECT_EQ(Events("ad_impression").size(), Journal("ads", "paid").size());
  EXPECT_EQ(Journal("ads", "paid").size(), 2u);
  EXPECT_EQ(Events("ad_target").size(), 1u);
  EXPECT_EQ(Journal("attribution", "event", "ad_target").size(), targetsTracked);
  EXPECT_EQ(Journal("attribution", "event", "ad_revenue").size(), 2u);
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows
