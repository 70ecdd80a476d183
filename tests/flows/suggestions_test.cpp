// The play menu's suggestions of what to paint next, played by taps.
#include <set>
#include <string>

#include "flows/flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

class SuggestionsFlowTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    SetRemoteConfig({{"PlayContinuePanelType", 1}});
  }

  /// From a finished painting to the play menu.
  void ReachThePlayMenu() {
    TapWhenShown("NextButton", 20);
    RunUntil([](const Json& s) { return s["state"] == "Play"; }, 30, "the play menu");
    Do("until RockSuggestionsPanel 10");
  }

  /// The suggestion buttons shown, by their paths.
  std::vector<std::string> Suggestions() {
    std::vector<std::string> paths;
    for (const Json& node : Find("RockSuggestionsPanel/Rocks/RockButton*"))
      if (node["path"].get<std::string>().find("/", node["path"].get<std::string>().rfind("RockButton")) ==
          std::string::npos)
        paths.push_back(node["path"]);
    return paths;
  }

  /// Taps a suggestion and waits for its painting to begin; answers the rock painted.
  std::string OpenSuggestion(const std::string& path) {
    Do("tap " + path);
    // A new rock may first ask how to paint it.
    for (int frame = 0; frame < 60 && !Shown("SelectModePopup/Card"); ++frame) Do("frames 1");
    if (Shown("SelectModePopup/Card")) {
      Do("frames 20");
      Do("tap ByNumbersChoice");
    }
    const Json state = RunUntil([](const Json& s) { return s["session"] == "Paint" && s["state"] == "Create"; }, 20,
                                "the suggested rock's painting");
    return state["rock"];
  }
};

TEST_F(SuggestionsFlowTest, TheSuggestionsOfferUnpaintedOpenRocksAndATapPaintsOne) {
  Launch();
  const std::string first = FreshRock();
  OpenRock(first);
  PaintByNumbersToTheEnd();
  ReachThePlayMenu();

  const std::vector<std::string> shown = Suggestions();
  ASSERT_EQ(shown.size(), 3u) << "three suggestions from a menu with many rocks left";
  EXPECT_FALSE(Shown("RockSuggestionsPanel/Rocks/RockButton*/LockedIcon")) << "nothing to unlock yet";

  const std::string suggested = OpenSuggestion(shown[1]);
  EXPECT_NE(suggested, first) << "the painted rock is no suggestion";
  EXPECT_EQ(Rock(suggested)["locked"], false);
  EXPECT_EQ(Rock(suggested)["painted"], false);
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(SuggestionsFlowTest, TheRockJustUnlockedComesFirstOpensOnItsFirstTapAndPaintsOnTheNext) {
  Launch();
  const LockedRock lock = FirstLockedRock();
  const std::string& locked = lock.Id;
  const std::vector<std::string>& others = lock.Others;
  ASSERT_FALSE(others.empty());
  for (std::size_t i = 0; i + 1 < others.size(); ++i) {
    OpenRock(others[i]);
    PaintByNumbersToTheEnd();
    FinishAndReturnToMenu();
    Do("frames 90");
  }
  OpenRock(others.back());
  PaintByNumbersToTheEnd();
  ReachThePlayMenu();

  // The collection's last rock opened its locked one, whose menu button has not played its unlocking yet.
  const std::vector<std::string> shown = Suggestions();
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(Shown(shown[0] + "/LockedIcon")) << "the rock just unlocked comes first, still locked";
  Do("tap " + shown[0]);
  Do("frames 30");
  EXPECT_EQ(State()["state"], "Play") << "the first tap only plays the unlocking";
  EXPECT_EQ(State()["rock"], others.back());
  Do("frames 150");
  EXPECT_FALSE(Shown(shown[0] + "/LockedIcon"));
  EXPECT_TRUE(Shown(shown[0] + "/Icon"));

  EXPECT_EQ(OpenSuggestion(shown[0]), locked) << "the next tap paints it";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows
