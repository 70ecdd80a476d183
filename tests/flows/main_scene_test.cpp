// The main scene's questions, answered by taps: the mode question for a new rock and the cancel question.
#include "flows/flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

bool InMenu(const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }

TEST_F(FirstRunFlowTest, TheModeQuestionOpensTheRockInTheChosenModeOrLeavesTheMenuAsItWas) {
  // The first painting's lesson holds the home button back; this test leaves each painting at once.
  SetRemoteConfig({{"ModeSelectionActive", true}, {"FirstPaintOnboardingType", 0}});
  Launch();
  const std::string rock = FreshRock();
  // A new player's first rock opens without the question; leaving it makes the player a returning one.
  OpenRock(rock);
  Do("tap HomeButton");
  RunUntil(InMenu, 10, "the menu");
  Do("frames 60");

  struct Answer {
    const char* tap;   // what the player taps
    const char* mode;  // null: no painting opens
  };
  // The veil above the card is the backdrop.
  for (const Answer& answer : {Answer{"SelectModePopup/CloseBtn", nullptr}, Answer{"40 40", nullptr},
                               Answer{"FreePaintChoice", "FreePaint"}, Answer{"ByNumbersChoice", "PaintByNumbers"}}) {
    SCOPED_TRACE(answer.tap);
    Do("tap-rock " + rock);
    Do("until SelectModePopup 5");
    EXPECT_EQ(State()["session"], "Off") << "nothing opens while the question is up";
    Do(std::string("tap ") + answer.tap);
    Do("frames 30");
    EXPECT_FALSE(Shown("SelectModePopup"));
    if (!answer.mode) {
      EXPECT_TRUE(InMenu(State()));
      continue;
    }
    const Json opened = RunUntil([](const Json& s) { return s["session"] == "Paint"; }, 10, "the chosen mode");
    EXPECT_EQ(opened["mode"], std::string(answer.mode));
    EXPECT_EQ(opened["rock"], rock);
    Do("frames 90");
    Do("tap HomeButton");
    RunUntil(InMenu, 10, "the menu");
    Do("frames 60");
  }
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(FlowTest, StayingAtTheCancelQuestionGoesOnWithThePainting) {
  SetRemoteConfig({{"GameMode", 0}});
  Launch();
  OpenRock(FreshRock());
  TapArea(Areas()[0]);
  Do("tap HomeButton");
  Do("until CreateCancelPopup 5");
  Do("tap CreateCancelPopup/ButtonNo");
  Do("frames 30");
  EXPECT_FALSE(Shown("CreateCancelPopup"));
  EXPECT_EQ(State()["session"], "Paint");
  TapArea(Areas()[1]);
  EXPECT_EQ(PaintedAreaCount(), 2) << "the rock still takes paint";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows
