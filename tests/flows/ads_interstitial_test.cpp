// Full-screen ads between paintings: the card after a finished painting, the time gaps between ads, the per-flow
// countdowns and the backup flow on the secondary network.
#include "flows/ads_flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

bool InMenu(const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }

/// The units the shipped ad units asset names for the two networks' interstitials.
constexpr const char* StandardInterstitial = "unit-4817203956115830/7310458826";
constexpr const char* SecondaryInterstitial = "unit-4817203956115830/5190336742";

TEST_F(AdsFlowTest, AnInterstitialFollowsAPaintingAndTheGapsAndCountersRefuseTheNext) {
  // The backup flow may show once per re-arm; everything else as shipped: 50 s between starts, 25 s after an end.
  SetRemoteConfig({{"AdCreateDoneBackupCounterMax", 1}});
  Launch();
  const std::string first = FreshRock();
  OpenRock(first);
  PaintByNumbersToTheEnd();

  // The card comes up over the finished painting, plainly an ad, and holds the game while it is up.
  TapWhenShown("NextButton", 20);
  Do("until InterstitialAd/*AdCloseButton 20");
  EXPECT_TRUE(State()["paused"]) << "a full-screen ad pauses the game";
  EXPECT_FALSE(Find("InterstitialAd/*Ad*").empty());
  ASSERT_EQ(Journal("ads", "show", "Interstitial").size(), 1u);
  EXPECT_EQ(Journal("ads", "show", "Interstitial")[0]["params"]["unit"], StandardInterstitial);
  ASSERT_EQ(FlowEvents("AdShowInterstitial", "CreateDone").size(), 1u);
  EXPECT_EQ(FlowEvents("AdShowInterstitial", "CreateDone")[0]["class"], "Primary");
  // The player looks at it for 40 s, then closes it and is back with the painting.
  Do("skip 40");
  Do("tap InterstitialAd/*AdCloseButton");
  RunUntil([](const Json& s) { return s["state"] == "Play" && s["paused"] == false; }, 30, "the play menu");
  EXPECT_FALSE(Shown("InterstitialAd"));
  ASSERT_EQ(FlowEvents("AdDone", "CreateDone").size(), 1u);
  EXPECT_EQ(FlowEvents("AdDone", "CreateDone")[0]["result"], "Finished");

  // Leaving for the menu 41 s after the last start: inside the start gap.
  TapWhenShown("ContinueButton", 20);
  RunUntil(InMenu, 30, "the collection menu");
  EXPECT_FALSE(Shown("InterstitialAd"));
  ASSERT_EQ(FlowEvents("AdNotAllowed", "OpenGallery").size(), 1u);
  EXPECT_EQ(FlowEvents("AdNotAllowed", "OpenGallery")[0]["reason"], "limit_interstitial");
  // The menu reveals the painted icon and takes no taps meanwhile.
  Do("frames 240");

  // 15 s later, past the start gap but 17 s after the end: a quick free painting of the same rock ends inside the
  // end gap.
  Do("skip 11");
  Do("tap-rock " + first);
  RunUntil([](const Json& s) { return s["state"] == "Play"; }, 30, "the kept painting in the play menu");
  TapWhenShown("FreePaintButton", 20);
  RunUntil([](const Json& s) { return s["session"] == "Paint" && s["mode"] == "FreePaint"; }, 30, "free paint");
  Do("frames 90");
  Do("tap ColorPalette/PlonketColorGroup-basic/SubButtons/PlonketColorButton-basic3");
  Do("frames 10");
  TapArea(Areas()[0]);
  EXPECT_FALSE(FinishThroughAd(false));
  ASSERT_EQ(FlowEvents("AdNotAllowed", "CreateDone").size(), 1u);
  EXPECT_EQ(FlowEvents("AdNotAllowed", "CreateDone")[0]["reason"], "limit_interstitial_end");
  TapWhenShown("ContinueButton", 20);
  RunUntil(InMenu, 30, "the collection menu");

  // The next painting's own flow has spent its counter: it goes on as the backup, on the secondary network.
  Do("skip 30");
  OpenRock(FreshRock());
  PaintByNumbersToTheEnd();
  ASSERT_TRUE(FinishThroughAd(true));
  EXPECT_EQ(FlowEvents("AdNotAllowed", "CreateDone").size(), 1u) << "the first flow is not reported refused";
  ASSERT_EQ(Journal("ads", "show", "Interstitial").size(), 2u);
  EXPECT_EQ(Journal("ads", "show", "Interstitial")[1]["params"]["unit"], SecondaryInterstitial);
  // The show is reported under the flow the game asked for, as one of the secondary network.
  ASSERT_EQ(FlowEvents("AdShowInterstitialSecondary", "CreateDone").size(), 1u);
  EXPECT_EQ(FlowEvents("AdShowInterstitial", "CreateDone").back()["class"], "Secondary");
  EXPECT_EQ(PaintingFiles().size(), 3u) << "every painting kept";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(AdsFlowTest, AfterMoreThanAnHourAwayThePaintingsOwnAdComesAgain) {
  Launch();
  OpenRock(FreshRock());
  PaintByNumbersToTheEnd();
  Do("skip 30");
  ASSERT_TRUE(FinishThroughAd(true));
  TapWhenShown("ContinueButton", 20);
  RunUntil(InMenu, 30, "the collection menu");

  // An hour and a half in the background re-arms the spent counter.
  Do("pause");
  Do("skip 5400");
  Do("resume");
  Do("frames 60");
  OpenRock(FreshRock());
  PaintByNumbersToTheEnd();
  ASSERT_TRUE(FinishThroughAd(true));
  const std::vector<Json> shows = Journal("ads", "show", "Interstitial");
  ASSERT_EQ(shows.size(), 2u);
  EXPECT_EQ(shows[1]["params"]["unit"], StandardInterstitial) << "the flow's own ad, not the backup";
  EXPECT_EQ(FlowEvents("AdShowInterstitial", "CreateDone").back()["class"], "Primary");
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows
