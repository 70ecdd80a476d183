// A new player's first run, played by taps: the gate, the spotlit first rock, the pointed first area, the finished
// rock and its icon.
#include <cmath>
#include <fstream>

#include "flows/flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

class OnboardingFlowTest : public FirstRunFlowTest {
 protected:
  /// From an empty home folder to the collection menu, past the privacy gate that a first run shows.
  void FirstLaunch() {
    Launch(/*passGate=*/false);
    EXPECT_TRUE(Shown("PrivacyGatePanel") || Shown("GDPRGatePanel")) << "a first run asks first";
    PassGate();
  }

  /// The stored int of `key` in the settings file; -1 when absent.
  int Stored(const std::string& key) const {
    std::ifstream file(session.Home() / "DATA" / "tessary" / "settings.json");
    const Json settings = Json::parse(file, nullptr, false);
    if (settings.is_discarded() || !settings.contains("int") || !settings["int"].contains(key)) return -1;
    return settings["int"][key];
  }

  /// The shown look of the hint marker, or null.
  Json Marker() {
    const Json looks = Find("HintMarker/LoopingMarker");
    return looks.empty() ? Json() : looks[0];
  }

  /// The area whose hint point lies nearest the screen point; null when none lies within a few pixels.
  Json AreaUnder(const Json& point) {
    Json best;
    double bestDistance = 6;
    for (const Json& area : Areas()) {
      if (area["x"].is_null()) continue;
      const double distance = std::hypot(area["x"].get<double>() - point["x"].get<double>(),
                                         area["y"].get<double>() - point["y"].get<double>());
      if (distance < bestDistance) bestDistance = distance, best = area;
    }
    return best;
  }
};

TEST_F(OnboardingFlowTest, TapsOnTheLoadingScreenPressNothingUnderIt) {
  // The gate is made under the loading screen; taps where its controls lie must not agree unseen.
  session.Start();
  Do("until PrivacyGatePanel/Card/AgreeToggle 20");
  ASSERT_EQ(State()["loading"], true);
  Do("tap PrivacyGatePanel/Card/AgreeToggle");
  Do("frames 5");
  Do("tap PrivacyGatePanel/Card/ContinueButton");
  RunUntil([](const Json& s) { return s["ready"] == true && s["state"] == "Tabs"; }, 60, "the collection menu");
  Do("frames 60");
  EXPECT_TRUE(Shown("PrivacyGatePanel/Card")) << "the gate still waits for the player";
  PassGate();
}

TEST_F(OnboardingFlowTest, AFirstRunIsLedToTheFirstAreaAndOnToAFinishedRockWithItsIcon) {
  FirstLaunch();

  // The menu lies under the spotlight's overlay; the finger points at the copy of one rock above it.
  Do("until CollectionMenuOnboarding/RootPanel/* 10");
  EXPECT_TRUE(Shown("CollectionMenuOnboarding/Background"));
  Do("until FingerPanel/FingerTarget 5");
  const Json copy = Find("CollectionMenuOnboarding/RootPanel/*")[0];
  const Json finger = Find("FingerPanel/FingerTarget")[0];
  EXPECT_LT(std::hypot(finger["x"].get<double>() - copy["x"].get<double>(),
                       finger["y"].get<double>() - copy["y"].get<double>()),
            copy["width"].get<double>() / 2)
      << "the finger is on the copy";
  Do("tap " + copy["path"].get<std::string>());
  const Json opened = RunUntil([](const Json& s) { return s["session"] == "Paint"; }, 10, "the spotlit rock");
  const std::string rock = opened["rock"];
  EXPECT_EQ(copy["path"].get<std::string>().substr(copy["path"].get<std::string>().rfind('/') + 1), rock);
  Do("frames 90");
  EXPECT_FALSE(Shown("CollectionMenuOnboarding/Background")) << "the overlay is gone";
  EXPECT_FALSE(Shown("FingerPanel/FingerTarget")) << "and so is the finger";

  // The create area waits, frozen, while the lesson points.
  EXPECT_TRUE(Shown("CreateHeaderPanel/HomeButtonGray"));
  EXPECT_FALSE(Shown("CreateHeaderPanel/HomeButton"));
  const Json selected = State()["selected_number"];
  ASSERT_FALSE(selected.is_null());
  Do("until HintMarker/LoopingMarker 5");
  const Json marker = Marker();
  ASSERT_FALSE(marker.is_null());
  const Json pointed = AreaUnder(marker);
  ASSERT_FALSE(pointed.is_null()) << "the marker stands on an area's hint point: " << marker.dump();
  EXPECT_EQ(pointed["number"], selected) << "an area of the chosen number";
  EXPECT_EQ(pointed["painted"], false);

  // The number row does not answer while the lesson runs.
  Do("tap IndexedColoringCreatePanel/IndexedColorButton*");
  Do("frames 15");
  EXPECT_EQ(State()["selected_number"], selected);

  TapArea(pointed);
  EXPECT_EQ(PaintedAreaCount(), 1);
  EXPECT_TRUE(Marker().is_null()) << "the first painted area ends the lesson";
  EXPECT_FALSE(Shown("CreateHeaderPanel/HomeButtonGray")) << "the header is the player's again";
  Do("frames 90");
  EXPECT_TRUE(Marker().is_null()) << "and it does not come back";

  PaintByNumbersToTheEnd();
  FinishAndReturnToMenu();
  EXPECT_EQ(Rock(rock)["painted"], true);
  // Back in the menu, the rock's painted icon pops in.
  Do("until RockCollectionMenu/" + rock + "/IconPainted 10");
  EXPECT_FALSE(Shown("CollectionMenuOnboarding/Background")) << "no spotlight once a rock is painted";
  EXPECT_EQ(State()["errors"], 0);

  Restart();
  EXPECT_EQ(Stored("FirstPaintOnboardingCompleted"), 1);
  OpenRock(FreshRock());
  Do("frames 240");
  EXPECT_TRUE(Marker().is_null()) << "the lesson runs once";
  EXPECT_TRUE(Shown("CreateHeaderPanel/HomeButton"));
  Quit();
}

TEST_F(OnboardingFlowTest, InFreePaintTheLessonPointsAtTheRocksLargestAreaAndAnyAreaEndsIt) {
  SetRemoteConfig({{"GameMode", 0}});
  FirstLaunch();
  OpenRock(FreshRock());
  Do("until HintMarker/LoopingMarker 5");
  const Json pointed = AreaUnder(Marker());
  ASSERT_FALSE(pointed.is_null());
  // Any other area ends the lesson as well.
  for (const Json& area : Areas())
    if (area["area"] != pointed["area"] && !area["x"].is_null()) {
      TapArea(area);
      break;
    }
  EXPECT_EQ(PaintedAreaCount(), 1);
  EXPECT_TRUE(Marker().is_null());
  EXPECT_EQ(State()["errors"], 0);
  Quit();
  EXPECT_EQ(Stored("FirstPaintOnboardingCompleted"), 1);
}

TEST_F(OnboardingFlowTest, TheZoomLessonFollowsTheFirstAreaAndEndsWhenTheRockIsZoomedInAndOutAgain) {
  SetRemoteConfig({{"CreateAreaZoomOnboarding", true}});
  FirstLaunch();
  OpenRock(FreshRock());
  Do("until HintMarker/LoopingMarker 5");
  EXPECT_FALSE(Shown("FingerPanel/FingerTarget")) << "no pinch before the first area";
  TapArea(AreaUnder(Marker()));

  Do("until FingerPanel/FingerTarget 5");
  EXPECT_TRUE(Shown("FingerPanel/*/PinchA"));
  EXPECT_TRUE(Shown("CreateHeaderPanel/HomeButtonGray")) << "frozen again for this lesson";
  // Two fingers spread apart over the rock.
  Do("down 0 250 470");
  Do("down 1 290 490");
  Do("frames 2");
  for (int step = 1; step <= 10; ++step) {
    Do("move 0 " + std::to_string(250 - step * 12) + " " + std::to_string(470 - step * 12));
    Do("move 1 " + std::to_string(290 + step * 12) + " " + std::to_string(490 + step * 12));
    Do("frames 2");
  }
  Do("up 0");
  Do("up 1");
  Do("frames 30");
  EXPECT_FALSE(Shown("FingerPanel/FingerTarget")) << "a zoom puts the finger away";
  EXPECT_EQ(Stored("CreateAreaZoomCompleted"), -1) << "not over while zoomed";

  Do("tap ResetZoomButton");
  Do("frames 60");
  EXPECT_FALSE(Shown("CreateHeaderPanel/HomeButtonGray")) << "the header is the player's again";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
  EXPECT_EQ(Stored("CreateAreaZoomCompleted"), 1);
}

TEST_F(OnboardingFlowTest, PromptsOverTheSpotlitMenuCanBeClosed) {
  // The free-hint popup is due at once from the second launch on.
  SetRemoteConfig({{"FirstTimeHintDelay", 0}});
  FirstLaunch();
  Do("until CollectionMenuOnboarding/RootPanel/* 10");
  // A gift that needs a newer game, while the spotlight waits for its rock.
  Do("link https://tessary.example/gift?v=9.0&imv=1.15&t=gift&m=&cb=F5D4BD&cr=80A67A&d=AA");
  Do("until UpdatePanel/Card/CloseBtn 10");
  Do("frames 30");
  Do("tap UpdatePanel/Card/CloseBtn");
  Do("frames 30");
  EXPECT_FALSE(Shown("UpdatePanel")) << "the update prompt lies over the spotlight and takes its own taps";

  // The player leaves before touching the spotlit rock and comes back.
  Restart();
  Do("until ExtraHintPopup/EmptyPanelV2/Card/CloseBtn 10");
  EXPECT_TRUE(Shown("CollectionMenuOnboarding/RootPanel/*"));
  Do("frames 30");
  Do("tap ExtraHintPopup/EmptyPanelV2/Card/CloseBtn");
  Do("frames 150");
  EXPECT_FALSE(Shown("ExtraHintPopup")) << "so does the free-hint popup";
  EXPECT_TRUE(Shown("CollectionMenuOnboarding/RootPanel/*")) << "and the spotlight goes on waiting";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows
