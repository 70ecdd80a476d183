// The banner follows the game's state and its modal panels, and keeps clear of the controls.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "flows/ads_flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

bool InMenu(const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }

class AdsBannerTest : public AdsFlowTest {
 protected:
  bool BannerShown() { return Shown("BannerAd/Banner"); }
  /// The shown buttons of the game that the banner's rectangle overlaps, by path.
  std::vector<std::string> CoveredButtons() {
    const Json banner = Find("BannerAd/Banner")[0];
    std::vector<std::string> covered;
    for (const Json& node : Find("*Button*")) {
      const std::string path = node["path"];
      if (path.rfind("BannerAd", 0) == 0) continue;
      const double dx = std::abs(node["x"].get<double>() - banner["x"].get<double>());
      const double dy = std::abs(node["y"].get<double>() - banner["y"].get<double>());
      if (dx * 2 < node["width"].get<double>() + banner["width"].get<double>() &&
          dy * 2 < node["height"].get<double>() + banner["height"].get<double>())
        covered.push_back(path);
    }
    return covered;
  }
  /// A painting opened and left at once: onboarding counts as done from then on.
  void OpenAndLeave(const std::string& rock) {
    Do("tap-rock " + rock);
    Do("frames 20");
    if (Shown("SelectModePopup")) Do("tap ByNumbersChoice");
    RunUntil([](const Json& s) { return s["session"] == "Paint"; }, 10, "the painting");
    Do("frames 90");
    Do("tap HomeButton");
    RunUntil(InMenu, 10, "the menu");
    Do("frames 30");
  }
};

TEST_F(AdsBannerTest, ShownInTheListedStatesOnceOnboardingIsDoneAndHiddenUnderAModalPanel) {
  // A new player's first run, whose first painting's lesson would hold the home button back.
  std::filesystem::remove_all(session.Home() / "DATA");
  SetRemoteConfig({{"BannerStates", "TABS, PLAY"}, {"ModeSelectionActive", true}, {"FirstPaintOnboardingType", 0}});
  Launch();
  Do("frames 60");
  EXPECT_FALSE(BannerShown()) << "no banner before the first painting";
  EXPECT_TRUE(Journal("ads", "show", "Banner").empty());

  // The first rock opens without the mode question.
  const std::string rock = FreshRock();
  Do("tap-rock " + rock);
  RunUntil([](const Json& s) { return s["session"] == "Paint"; }, 10, "the painting");
  Do("frames 90");
  EXPECT_FALSE(BannerShown()) << "not while painting: the state is not listed";
  Do("tap HomeButton");
  RunUntil(InMenu, 10, "the menu");
  Do("frames 30");

  // Onboarding is done: the menu shows the banner at the bottom edge, below the menu's list.
  ASSERT_TRUE(BannerShown());
  const Json banner = Find("BannerAd/Banner")[0];
  EXPECT_NEAR(banner["y"].get<double>() + banner["height"].get<double>() / 2, 960, 1) << banner.dump();
  EXPECT_FALSE(Journal("ads", "show", "Banner").empty());

  // The mode question is a modal panel that keeps the screen to itself.
  Do("tap-rock " + rock);
  Do("until SelectModePopup 5");
  Do("frames 10");
  EXPECT_FALSE(BannerShown()) << "hidden under the modal panel";
  Do("tap SelectModePopup/CloseBtn");
  Do("frames 30");
  EXPECT_TRUE(BannerShown()) << "back once the panel closed";

  // Painting hides it again; the play menu shows it.
  Do("tap-rock " + rock);
  Do("until SelectModePopup 5");
  Do("tap ByNumbersChoice");
  RunUntil([](const Json& s) { return s["session"] == "Paint"; }, 10, "the painting");
  Do("frames 60");
  EXPECT_FALSE(BannerShown());
  PaintByNumbersToTheEnd();
  FinishThroughAd(true);
  Do("frames 60");
  EXPECT_TRUE(BannerShown()) << "the play menu is listed";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(AdsBannerTest, AtEitherEdgeTheBannerCoversNoButtonOfTheMenuThePaintingOrThePlayMenu) {
  for (const char* position : {"bottom", "top"}) {
    SCOPED_TRACE(position);
    // No interstitial interrupts: the start gap is longer than the play.
    SetRemoteConfig({{"BannerPosition", position}, {"ModeSelectionActive", true}, {"AdDelaySeconds", 100000}});
    Launch();
    const std::string rock = FreshRock();
    OpenAndLeave(rock);
    // The edge is read once per run, before the remote values of the first run have arrived: the next run has it.
    Restart();
    Do("until BannerAd/Banner 30");
    Do("frames 60");
    const Json banner = Find("BannerAd/Banner")[0];
    EXPECT_NEAR(
        banner["y"].get<double>(),
        std::string(position) == "top" ? banner["height"].get<double>() / 2 : 960 - banner["height"].get<double>() / 2,
        1);
    EXPECT_EQ(CoveredButtons(), std::vector<std::string>{}) << "the menu";

    for (const char* mode : {"ByNumbersChoice", "FreePaintChoice"}) {
      Do("tap-rock " + rock);
      Do("until SelectModePopup 5");
      Do(std::string("tap ") + mode);
      RunUntil([](const Json& s) { return s["session"] == "Paint"; }, 10, "the painting");
      Do("frames 90");
      EXPECT_TRUE(BannerShown());
      EXPECT_EQ(CoveredButtons(), std::vector<std::string>{}) << mode;
      if (std::string(mode) == "ByNumbersChoice") {
        Do("tap HomeButton");
        RunUntil(InMenu, 10, "the menu: the home button takes the tap");
        Do("frames 30");
      }
    }
    Do("tap ColorPalette/PlonketColorGroup-basic/SubButtons/PlonketColorButton-basic3");
    Do("frames 10");
    TapArea(Areas()[0]);
    EXPECT_FALSE(FinishThroughAd(false));
    Do("frames 120");
    EXPECT_TRUE(BannerShown());
    EXPECT_EQ(CoveredButtons(), std::vector<std::string>{}) << "the play menu";
    EXPECT_EQ(State()["errors"], 0);
    Quit();
    // The next position starts from a fresh install of a player past onboarding.
    std::filesystem::remove_all(session.Home() / "DATA");
    SeedOnboardingDone();
  }
}

}  // namespace
}  // namespace Flows
