#include "flows/ads_flow_fixture.h"

namespace Flows {

using Json = nlohmann::json;

bool AdsFlowTest::FinishThroughAd(bool expectAd) {
  TapWhenShown("NextButton", 20);
  // The card comes up once the painting's finish has settled, or the play menu does.
  for (int step = 0; step < 120; ++step) {
    if (Shown("InterstitialAd/*AdCloseButton")) {
      EXPECT_TRUE(expectAd) << "an interstitial came unasked";
      Do("tap InterstitialAd/*AdCloseButton");
      RunUntil([](const Json& s) { return s["state"] == "Play"; }, 30, "the play menu after the ad");
      return true;
    }
    if (State()["state"] == "Play") break;
    Do("frames 10");
  }
  EXPECT_FALSE(expectAd) << "no interstitial came";
  RunUntil([](const Json& s) { return s["state"] == "Play"; }, 30, "the play menu");
  return false;
}

}  // namespace Flows
