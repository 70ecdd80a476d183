// Hints played by taps: the hint button's zoom onto an area, and the daily free-hint popup by a moved clock.
#include <string>

#include "flows/flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

constexpr const char* HintCount = "CreateHeaderPanel/HintButton/Count/RemainingHints";
constexpr const char* Popup = "ExtraHintPopup/EmptyPanelV2/Card";

class HintsFlowTest : public FlowTest {
 protected:
  /// Home from the painting on screen, back to the collection menu.
  void LeavePainting() {
    Do("tap HomeButton");
    RunUntil([](const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }, 10, "the menu");
    Do("frames 30");
  }
  /// Opens a rock and goes home again: a return to the main menu. The first one also ends the first painting, from
  /// which on the hint button shows.
  void VisitMenu() {
    OpenRock(FreshRock());
    LeavePainting();
  }
  /// The count on the hint button of the painting on screen.
  std::string HintsLeft() {
    const Json count = Find(HintCount);
    return count.empty() ? "hidden" : count[0]["text"].get<std::string>();
  }
  bool PopupShown() { return Shown(std::string(Popup) + "/ButtonClaim"); }
};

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

  OpenRock(FreshRock());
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
  OpenRock(FreshRock());
  EXPECT_EQ(HintsLeft(), "4") << "the count outlives the restart";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows
