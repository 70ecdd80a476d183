// Hints played by taps: the hint button's zoom onto an area, and the daily free-hint popup by a moved clock.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "flows/flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

constexpr const char* HintButton = "CreateHeaderPanel/HintButton";
constexpr const char* HintCount = "CreateHeaderPanel/HintButton/Count/RemainingHints";
constexpr const char* Popup = "ExtraHintPopup/EmptyPanelV2/Card";

/// Plays of a player past the first run's lessons, who has met the hint button already.
class HintsFlowTest : public FlowTest {
 protected:
  explicit HintsFlowTest(bool firstRun = false) : FlowTest(firstRun) {}

  /// Taps the rock until its painting begins: a menu still busy with an icon's reveal lets a tap pass. Returns on
  /// the painting's first frame.
  void TapRockUntilItOpens(const std::string& id, const std::string& mode = "ByNumbersChoice") {
    for (int attempt = 0; attempt < 20; ++attempt) {
      Json state = State();
      if (state["state"] == "Tabs" && state["session"] == "Off") Do("tap-rock " + id);
      for (int frame = 0; frame < 30; ++frame) {
        if (Shown("SelectModePopup/Card")) Do("tap " + mode);
        state = State();
        if (state["session"] == "Paint" && state["state"] == "Create") return;
        Do("frames 1");
      }
    }
    FAIL() << "the painting of " << id << " did not begin";
  }
  /// Opens the menu's first fresh rock and lets the create area settle.
  void OpenFreshRock() {
    TapRockUntilItOpens(FreshRock());
    Do("frames 90");
  }
  /// Home from the painting on screen, back to the collection menu.
  void LeavePainting() {
    Do("tap HomeButton");
    ReachMenu();
  }
  /// Runs until the collection menu shows, closing the interstitial that may come on the way.
  void ReachMenu() {
    for (int step = 0; step < 60; ++step) {
      if (Shown("InterstitialAd/*AdCloseButton")) Do("tap InterstitialAd/*AdCloseButton");
      // The rating prompt comes on a return to the menu too, once the first half hour has passed.
      if (Shown("RatePopup/Card/ButtonNo")) Do("tap RatePopup/Card/ButtonNo");
      const Json state = State();
      if (state["state"] == "Tabs" && state["session"] == "Off" && state["paused"] == false) break;
      Do("frames 10");
    }
    RunUntil([](const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }, 10, "the menu");
    Do("frames 30");
  }
  /// The first painting's lesson: the marker shows an area to paint, and a tap on it ends the lesson.
  void PaintTheFirstArea() {
    OpenFreshRock();
    Do("until HintMarker/LoopingMarker 10");
    const Json marker = Find("HintMarker/LoopingMarker")[0];
    Do("tap " + std::to_string(marker["x"].get<double>()) + " " + std::to_string(marker["y"].get<double>()));
    Do("frames " + std::to_string(FillFrames));
    ASSERT_EQ(PaintedAreaCount(), 1);
  }
  /// Home from a painting with paint on it, confirmed.
  void LeavePaintedPainting() {
    Do("tap HomeButton");
    Do("until CreateCancelPopup 5");
    Do("tap CreateCancelPopup/*Yes*");
    ReachMenu();
  }
  /// Opens a rock and goes home again: a return to the main menu.
  void VisitMenu() {
    OpenFreshRock();
    LeavePainting();
  }
  /// The count on the hint button of the painting on screen.
  std::string HintsLeft() {
    const Json count = Find(HintCount);
    return count.empty() ? "hidden" : count[0]["text"].get<std::string>();
  }
  bool PopupShown() { return Shown(std::string(Popup) + "/ButtonClaim"); }
  void PressHint() { Do(std::string("tap ") + HintButton); }
};

/// Plays from an empty home folder: the first rock has its lesson, and the hint button waits for a later one.
class FirstRunHintsFlowTest : public HintsFlowTest {
 protected:
  FirstRunHintsFlowTest() : HintsFlowTest(/*firstRun=*/true) {}
};

/// The unpainted area of `number` whose hint point lies within `pixels` of (x, y); null when none does.
Json AreaNear(const Json& areas, const Json& number, double x, double y, double pixels) {
  for (const Json& area : areas)
    if (area["number"] == number && area["painted"] == false && !area["x"].is_null() &&
        std::hypot(area["x"].get<double>() - x, area["y"].get<double>() - y) <= pixels)
      return area;
  return nullptr;
}

TEST_F(HintsFlowTest, AHintZoomsOntoAnAreaOfTheSelectedNumberUnderTheMarker) {
  Launch();
  TapRockUntilItOpens(FreshRock());
  // In a painting's first second the button is there but no number is chosen yet: a press does nothing.
  for (int frame = 0; frame < 300 && !Shown(HintButton); ++frame) Do("frames 1");
  ASSERT_TRUE(Shown(HintButton));
  ASSERT_TRUE(State()["selected_number"].is_null());
  const Json still = Areas();
  PressHint();
  Do("frames 60");
  EXPECT_EQ(HintsLeft(), "5") << "nothing is spent without a number";
  EXPECT_FALSE(Shown("HintMarker/NormalMarker"));
  EXPECT_EQ(State()["errors"], 0);

  const Json state = RunUntil([](const Json& s) { return !s["selected_number"].is_null(); }, 5, "the first number");
  Do("frames 30");
  const Json number = state["selected_number"];
  const Json before = Areas();
  PressHint();
  Do("frames 5");
  PressHint();  // while the rock moves: refused, and not paid for
  Do("frames 33");
  EXPECT_EQ(HintsLeft(), "4");

  const Json marker = Find("HintMarker/NormalMarker");
  ASSERT_EQ(marker.size(), 1u) << "the marker shows once the rock is there";
  const double x = marker[0]["x"], y = marker[0]["y"];
  const Json area = AreaNear(Areas(), number, x, y, 2);
  ASSERT_FALSE(area.is_null()) << "the marker sits on an unpainted area of number " << number << " at " << x << ", "
                               << y;
  // The area comes into the middle of the view, between the header and the number row.
  EXPECT_NEAR(x, 270, 135);
  EXPECT_GT(y, 150);
  EXPECT_LT(y, 780);
  for (const Json& was : before)
    if (was["area"] == area["area"])
      EXPECT_GT(std::hypot(was["x"].get<double>() - x, was["y"].get<double>() - y), 5) << "the rock has moved";

  // The view stays on the area: nothing springs back once the move has ended.
  Do("frames 120");
  const Json settled = AreaNear(Areas(), number, x, y, 3);
  ASSERT_FALSE(settled.is_null()) << "the area moved away after the hint";
  TapArea(settled);
  for (const Json& now : Areas())
    if (now["area"] == area["area"]) EXPECT_EQ(now["painted"], true) << "a tap on the marked area paints it";

  // A painted area is no target: on the number with the most areas, each hint marks one still unpainted.
  std::map<int, int> unpainted;
  for (const Json& each : Areas())
    if (each["painted"] == false && !each["number"].is_null()) ++unpainted[each["number"].get<int>()];
  const auto most = std::ranges::max_element(unpainted, {}, [](const auto& entry) { return entry.second; });
  ASSERT_GE(most->second, 2);
  Do("tap IndexedColoringCreatePanel/IndexedColorButton_" + std::to_string(most->first) + "_*");
  Do("frames 15");
  ASSERT_EQ(State()["selected_number"], most->first);
  std::set<int> marked;
  for (int hint = 0; hint < 2; ++hint) {
    PressHint();
    Do("frames 40");
    const Json shown = Find("HintMarker/NormalMarker");
    ASSERT_EQ(shown.size(), 1u);
    const Json target = AreaNear(Areas(), most->first, shown[0]["x"], shown[0]["y"], 2);
    ASSERT_FALSE(target.is_null()) << "hint " << hint << " marks an unpainted area of number " << most->first;
    EXPECT_TRUE(marked.insert(target["area"].get<int>()).second) << "area " << target["area"] << " again";
    TapArea(target);
  }
  EXPECT_EQ(HintsLeft(), "2");
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(HintsFlowTest, TheFreeHintPopupComesAnHourAfterTheFirstLaunchThenOnceADay) {
  SetRemoteConfig({{"HintsStartingCount", 2}});
  Launch();
  EXPECT_FALSE(PopupShown()) << "the first launch only starts the wait";
  VisitMenu();
  Do("skip 3500");
  VisitMenu();
  EXPECT_FALSE(PopupShown()) << "59 minutes after the first launch, with the time the visits took";

  Do("skip 180");
  VisitMenu();
  ASSERT_TRUE(PopupShown()) << "an hour after the first launch";
  EXPECT_EQ(Find(std::string(Popup) + "/Title")[0]["text"], "Free hints for today");
  Do("tap " + std::string(Popup) + "/ButtonClaim");
  Do("frames 150");
  EXPECT_FALSE(Shown("ExtraHintPopup")) << "the popup closes once the hint has arrived";

  OpenFreshRock();
  EXPECT_EQ(HintsLeft(), "3") << "the starting two and the one claimed";
  LeavePainting();
  EXPECT_FALSE(PopupShown()) << "one gift a day";

  Do("skip 86400");
  VisitMenu();
  ASSERT_TRUE(PopupShown()) << "the next day";
  // Closing the popup is a claim too.
  Do("tap " + std::string(Popup) + "/CloseBtn");
  Do("frames 150");
  EXPECT_FALSE(Shown("ExtraHintPopup"));

  // A new run starts its clock where it is told: later on the same day.
  Quit();
  session.Start({"--clock", "2024-01-02T06:00:00Z"});
  RunUntil([](const Json& s) { return s["ready"] == true && s["state"] == "Tabs"; }, 60, "the collection menu");
  Do("frames 120");
  EXPECT_FALSE(PopupShown()) << "a restart the same day brings no second gift";
  OpenFreshRock();
  EXPECT_EQ(HintsLeft(), "4") << "the count outlives the restart";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(FirstRunHintsFlowTest, AStillPlayerIsShownAnAreaOnTheFirstRockAndTheHintButtonLater) {
  SetRemoteConfig({{"HintOnboardingDelay", 2}, {"HintOnboardingDelayRock1", 2}});
  Launch();
  PaintTheFirstArea();
  // On the first rock a still player is shown an area of the selected number, as the lesson did.
  Do("until HintMarker/LoopingMarker 4");
  const Json shown = Find("HintMarker/LoopingMarker")[0];
  EXPECT_FALSE(AreaNear(Areas(), State()["selected_number"], shown["x"], shown["y"], 2).is_null())
      << "the marker sits on an unpainted area of the selected number";
  LeavePaintedPainting();

  OpenFreshRock();
  const Json finger = Find(std::string(HintButton) + "/FingerPos");
  ASSERT_EQ(finger.size(), 1u);

  Do("frames 60");
  EXPECT_FALSE(Shown("HintMarker/LoopingMarker")) << "not before the countdown has run out";
  Do("until HintMarker/LoopingMarker 3");
  const Json marker = Find("HintMarker/LoopingMarker")[0];
  EXPECT_NEAR(marker["x"].get<double>(), finger[0]["x"].get<double>(), 1);
  EXPECT_NEAR(marker["y"].get<double>(), finger[0]["y"].get<double>(), 1);

  // Choosing a number is doing something: the marker goes, and comes back after another still while.
  Do("tap IndexedColoringCreatePanel/IndexedColorButton*");
  Do("frames 10");
  EXPECT_FALSE(Shown("HintMarker/LoopingMarker"));
  Do("until HintMarker/LoopingMarker 4");

  // Once a hint is asked for, the flow keeps quiet for the rest of the painting.
  PressHint();
  Do("frames 10");
  EXPECT_FALSE(Shown("HintMarker/LoopingMarker"));
  Do("frames 400");
  EXPECT_FALSE(Shown("HintMarker/LoopingMarker")) << "no idle hint after a hint was asked for";

  // The next painting counts down again.
  LeavePainting();
  OpenFreshRock();
  Do("until HintMarker/LoopingMarker 5");
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(HintsFlowTest, TheCancelQuestionHoldsTheIdleHintBack) {
  SetRemoteConfig({{"HintOnboardingDelay", 2}});
  Launch();
  OpenFreshRock();
  Do("tap IndexedColoringCreatePanel/IndexedColorButton*");
  Do("frames 15");
  for (const Json& area : Areas())
    if (area["number"] == State()["selected_number"]) {
      TapArea(area);
      break;
    }

  Do("tap HomeButton");
  Do("until CreateCancelPopup 5");
  Do("frames 300");
  EXPECT_FALSE(Shown("HintMarker/LoopingMarker")) << "no idle hint while the question is open";
  Do("tap CreateCancelPopup/*No*");
  Do("frames 60");
  EXPECT_FALSE(Shown("CreateCancelPopup"));
  EXPECT_FALSE(Shown("HintMarker/LoopingMarker")) << "closing the question starts the countdown again";
  Do("until HintMarker/LoopingMarker 3");
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

// Free paint has no idle hint, and a countdown of zero switches it off; the same stillness on a later rock in paint
// by numbers brings the marker over the hint button.
TEST_F(HintsFlowTest, NoIdleHintInFreePaintOrWithACountdownOfZero) {
  SetRemoteConfig({{"HintOnboardingDelay", 2}, {"ModeSelectionActive", true}});
  Launch();
  const auto stillMarker = [this](const char* mode) {
    TapRockUntilItOpens(FreshRock(), mode);
    EXPECT_EQ(State()["mode"], std::string(mode) == "FreePaintChoice" ? "FreePaint" : "PaintByNumbers");
    Do("frames 510");
    const bool shown = Shown("HintMarker/LoopingMarker");
    LeavePainting();
    return shown;
  };
  EXPECT_FALSE(stillMarker("FreePaintChoice")) << "free paint";
  EXPECT_TRUE(stillMarker("ByNumbersChoice")) << "paint by numbers";

  Quit();
  SetRemoteConfig({{"HintOnboardingDelay", 0}, {"ModeSelectionActive", true}});
  session.Start();
  RunUntil([](const Json& s) { return s["ready"] == true && s["state"] == "Tabs"; }, 60, "the collection menu");
  Do("frames 120");
  EXPECT_FALSE(stillMarker("ByNumbersChoice")) << "a countdown of zero";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

// With none left a press offers a video, which earns one hint whether it is watched or left early, and zooms nothing.
TEST_F(HintsFlowTest, WithNoHintLeftAVideoEarnsOne) {
  SetServices({{"ads", {{"fill", true}}}});
  SetRemoteConfig({{"HintsStartingCount", 0}});
  Launch();
  Do("frames 1260");  // a first run's ads load after 20 s
  OpenFreshRock();
  EXPECT_EQ(HintsLeft(), "hidden");
  EXPECT_TRUE(Shown(std::string(HintButton) + "/RewardVideoIcon"));
  const Json before = Areas();

  PressHint();
  Do("until RewardedAd/*AdCloseButton 10");
  Do("frames 330");  // watched to the end
  Do("tap RewardedAd/*AdCloseButton");
  RunUntil([](const Json& s) { return s["paused"] == false; }, 10, "the game after the video");
  Do("frames 30");
  EXPECT_EQ(HintsLeft(), "1");
  EXPECT_FALSE(Shown(std::string(HintButton) + "/RewardVideoIcon"));
  EXPECT_NEAR(Areas()[0]["x"].get<double>(), before[0]["x"].get<double>(), 5)
      << "the video only grants the hint: the next press uses it";

  PressHint();
  Do("frames 60");
  EXPECT_EQ(HintsLeft(), "hidden");
  EXPECT_TRUE(Shown(std::string(HintButton) + "/RewardVideoIcon"));

  // Left at once, the video still grants its hint.
  PressHint();
  Do("until RewardedAd/*AdCloseButton 10");
  Do("tap RewardedAd/*AdCloseButton");
  RunUntil([](const Json& s) { return s["paused"] == false; }, 10, "the game after the video");
  Do("frames 30");
  EXPECT_EQ(HintsLeft(), "1");
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

// Three hints for a video from the popup; a video left early grants none and leaves the popup open.
TEST_F(HintsFlowTest, ThePopupsVideoEarnsThreeHintsOnlyWhenWatched) {
  SetServices({{"ads", {{"fill", true}}}});
  SetRemoteConfig({{"HintsStartingCount", 2}});
  Launch();
  Do("frames 1260");  // a first run's ads load after 20 s
  Do("skip 3700");
  VisitMenu();
  ASSERT_TRUE(PopupShown());

  Do("tap " + std::string(Popup) + "/ButtonClaimRV");
  Do("until RewardedAd/*AdCloseButton 10");
  Do("tap RewardedAd/*AdCloseButton");
  RunUntil([](const Json& s) { return s["paused"] == false; }, 10, "the game after the video");
  Do("frames 60");
  EXPECT_TRUE(PopupShown()) << "left early: the popup stays for another choice";

  Do("tap " + std::string(Popup) + "/ButtonClaimRV");
  Do("until RewardedAd/*AdCloseButton 10");
  Do("frames 330");  // watched to the end
  Do("tap RewardedAd/*AdCloseButton");
  RunUntil([](const Json& s) { return s["paused"] == false; }, 10, "the game after the video");
  Do("frames 150");
  EXPECT_FALSE(Shown("ExtraHintPopup"));
  OpenFreshRock();
  EXPECT_EQ(HintsLeft(), "5") << "the starting two and the three of the video";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows
