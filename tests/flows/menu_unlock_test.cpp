// A whole collection painted by taps, to the opening of its locked rock on the way back to the menu.
#include <string>

#include "flows/flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

class MenuUnlockFlowTest : public FlowTest {
 protected:
  /// From a finished painting back to the collection menu, stopping as soon as the menu is there, so that its reveal
  /// is still to come.
  void FinishAndReachTheMenu() {
    TapWhenShown("NextButton", 20);
    RunUntil([](const Json& s) { return s["state"] == "Play"; }, 30, "the play menu");
    TapWhenShown("ContinueButton", 20);
    RunUntil([](const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }, 30, "the collection menu");
  }

  std::string Percent(const std::string& rock) {
    const Json text = Find(rock + "/ContentRoot/IconLocked/ProgressTrack/ProgressText");
    return text.empty() ? "" : text[0].value("text", "");
  }
};

TEST_F(MenuUnlockFlowTest, PaintingACollectionRevealsEachIconAndPlaysTheUnlockingOfItsLockedRock) {
  Launch();
  const LockedRock lock = FirstLockedRock();
  const std::string& locked = lock.Id;
  ASSERT_FALSE(locked.empty());
  const std::vector<std::string>& others = lock.Others;
  ASSERT_GE(others.size(), 2u);
  EXPECT_EQ(Percent(locked), "0%");

  for (std::size_t i = 0; i < others.size(); ++i) {
    const std::string& rock = others[i];
    OpenRock(rock);
    PaintByNumbersToTheEnd();
    FinishAndReachTheMenu();
    const bool last = i + 1 == others.size();

    // The reveal: the menu takes no taps while the icon pops in from nothing.
    Do("frames 20");
    const Json content = Find(rock + "/ContentRoot");
    ASSERT_FALSE(content.empty()) << rock;
    if (!last) {
      const std::string before = Percent(locked);
      Do("frames 100");
      EXPECT_TRUE(Shown(rock + "/ContentRoot/IconPainted")) << "the new icon of " << rock;
      Do("frames 60");
      const int percent = static_cast<int>((i + 1) * 100 / others.size());
      EXPECT_EQ(Percent(locked), std::to_string(percent) + "%") << "the bar runs on from " << before;
      continue;
    }

    // The last one: the bar runs to 100 %, the lock shakes and the rock opens with its celebration.
    bool shook = false, celebrated = false;
    for (int step = 0; step < 60 && !celebrated; ++step) {
      Do("frames 5");
      shook = shook || Percent(locked) == "100%";
      celebrated = Shown(locked + "/ContentRoot/RockUnlockFX");
    }
    EXPECT_TRUE(shook) << "the bar reaches 100 % before the rock opens";
    EXPECT_TRUE(celebrated) << "the unlock effect plays";
    Do("frames 90");
    EXPECT_FALSE(Shown(locked + "/ContentRoot/IconLocked"));
    EXPECT_TRUE(Shown(locked + "/ContentRoot/IconDefault"));
  }
  EXPECT_EQ(Rock(locked)["locked"], false);

  // The menu takes taps again, and the opened rock paints.
  OpenRock(locked);
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows
