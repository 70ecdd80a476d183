// The banner follows the game's state and its modal panels, and keeps clear of the controls.
#include "flows/ads_flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

bool InMenu(const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }

class AdsBannerTest : public AdsFlowTest {
 protected:
  bool BannerShown() { return Shown("BannerAd/Banner"); }
  /// A painting opened and left at once: onboarding counts as done from then on.
  void OpenAndLeave(const std::string& rock) {
    OpenRock(rock);
    Do("tap HomeButton");
    RunUntil(InMenu, 10, "the menu");
    Do("frames 30");
  }
};

TEST_F(AdsBannerTest, ShownInTheListedStatesOnceOnboardingIsDoneAndHiddenUnderAModalPanel) {
  SetRemoteConfig({{"BannerStates", "TABS, PLAY"}, {"ModeSelectionActive", true}});
  Launch();
  Do("frames 60");
  EXPECT_FALSE(BannerShown()) << "no banner before the first painting";
  EXPECT_TRUE(Journal("ads", "show", "Banner").empty());

  const std::string rock = FreshRock();
  Do("tap-rock " + rock);
  Do("until SelectModePopup 5");
  Do("tap ByNumbersChoice");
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

}  // namespace
}  // namespace Flows
