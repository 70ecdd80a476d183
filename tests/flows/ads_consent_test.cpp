// The player's answer at the first run's privacy gate reaches every ad request.
#include "flows/ads_flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

/// The first run's networks load 20 s after the ad system starts, so as not to slow the start.
constexpr int FirstRunLoadFrames = 21 * 60;

TEST_F(AdsFlowTest, AfterDisagreeingInTheEuEveryAdRequestIsNonPersonalised) {
  SetServices({{"region", "eu"}, {"ads", {{"fill", true}}}});
  Launch(/*passGate=*/false);
  Do("until GDPRGatePanel/Card/DisagreeButton 10");
  EXPECT_TRUE(Journal("ads", "load").empty()) << "nothing loads before the gate is passed";
  Do("tap GDPRGatePanel/Card/DisagreeButton");
  Do("frames " + std::to_string(FirstRunLoadFrames));
  EXPECT_FALSE(Shown("GDPRGatePanel"));

  const std::vector<Json> loads = Journal("ads", "load");
  ASSERT_GE(loads.size(), 3u) << "the standard interstitial and rewarded, and the secondary interstitial";
  for (const Json& load : loads) EXPECT_EQ(load["params"].value("npa", ""), "1") << load.dump();
  // The mediation partners hear the refusal too.
  for (const Json& consent : Journal("ads", "consent")) {
    for (const auto& [key, value] : consent["params"].items())
      if (key != "ageRestricted" && key != "messageVersion") EXPECT_NE(value, "True") << consent.dump();
  }
  EXPECT_EQ(Events("GDPRGateRejected").size(), 1u);
  Quit();
}

TEST_F(AdsFlowTest, AfterAgreeingOutsideTheEuRequestsArePersonalised) {
  Launch();
  Do("frames " + std::to_string(FirstRunLoadFrames));
  const std::vector<Json> loads = Journal("ads", "load");
  ASSERT_FALSE(loads.empty());
  for (const Json& load : loads) EXPECT_FALSE(load["params"].contains("npa")) << load.dump();
  Quit();
}

}  // namespace
}  // namespace Flows
