// The testers' tools, played by taps: the debug panel and the debug menu stay hidden from a player, the menu paints a
// rock by itself and carries the cheats, and the panel ages the player's stored dates.
#include <fstream>

#include "flows/flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

constexpr int PanelLevel = 61470;
const char* const PanelPath = "Canvas/DebugLayer/DebugPanel";
const char* const MenuPath = "DebugMenu/Top/DebugToggle";

class DebugToolsFlowTest : public FlowTest {
 protected:
  std::filesystem::path DataFile(const char* name) const { return session.Home() / "DATA" / "tessary" / name; }
  Json ReadStore(const char* name) const { return Json::parse(std::ifstream(DataFile(name))); }
  /// Changes the stored settings between two runs: the slot of `type` gets `value`, or loses the key for null.
  void Store(const std::string& type, const std::string& key, const Json& value) const {
    Json settings = ReadStore("settings.json");
    for (const char* slot : {"int", "float", "string"}) settings[slot].erase(key);
    if (!value.is_null()) settings[type][key] = value;
    std::ofstream(DataFile("settings.json")) << settings.dump(2);
  }
  /// Gives the testers' menu to this run by the stored key.
  void SeedMenu() const {
    SeedOnboardingDone();
    Json settings = ReadStore("settings.json");
    settings["int"]["ForceDebugMenuShow"] = 1;
    std::ofstream(DataFile("settings.json")) << settings.dump(2);
  }
  std::string Text(const std::string& path) {
    const Json nodes = Find(path);
    return nodes.empty() ? std::string() : nodes[0].value("text", "");
  }
  void TapMenu(const std::string& button) {
    Do("tap DebugMenu/Top/Buttons/" + button);
    Do("frames 3");
  }
  /// Asks the menu to paint the rock on screen and waits until every area is painted.
  void AutoPaint() {
    TapWhenShown("DebugMenu/Top/Buttons/AutoPaintButton");
    for (int step = 0; step < 60 && PaintedAreaCount() < static_cast<int>(Areas().size()); ++step) Do("frames 30");
    EXPECT_EQ(PaintedAreaCount(), static_cast<int>(Areas().size())) << "every area is painted";
  }
  void LeavePainting() {
    Do("tap HomeButton");
    Do("frames 30");
    if (Shown("CreateCancelPopup/Card/ButtonYes")) Do("tap CreateCancelPopup/Card/ButtonYes");
    RunUntil([](const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }, 30, "the collection menu");
    Do("frames 240");
  }
};

TEST_F(DebugToolsFlowTest, PanelAndMenuShowOnlyUnderTheirGates) {
  // The installation's device identifier, as the game keeps it once made.
  const std::string device = "5d41402abc4b2a76b9719d911017c592";
  std::ofstream(DataFile("shared-preferences.json"))
      << Json{{"int", Json::object()}, {"float", Json::object()}, {"string", {{"DeviceUniqueIdentifier", device}}}};
  Launch();
  EXPECT_FALSE(Shown(PanelPath)) << "a player sees no debug panel";
  EXPECT_FALSE(Shown(MenuPath)) << "nor the debug menu";
  Quit();

  struct Run {
    const char* what;
    Json level;
    std::string devices;
    bool forced;
    bool panel, menu;
  };
  const Run runs[] = {
      {"a level that is no member, another device listed", 5, "0123456789abcdef0123456789abcdef", false, false, false},
      {"the panel level, this device listed among others", PanelLevel, "someone-else," + device, false, true, true},
      {"no level, the menu forced by the stored key", 0, "", true, false, true},
  };
  for (const Run& run : runs) {
    Store("int", "DebugOption", run.level);
    Store("int", "ForceDebugMenuShow", run.forced ? Json(1) : Json());
    SetRemoteConfig({{"DebugDevices", run.devices}});
    Launch();
    EXPECT_EQ(Shown(PanelPath), run.panel) << run.what;
    EXPECT_EQ(Shown(MenuPath), run.menu) << run.what;
    Quit();
  }
}

TEST_F(DebugToolsFlowTest, AutoPaintFinishesARockByNumbersAndFreely) {
  SeedMenu();
  Launch();
  ASSERT_EQ(State()["mode"], "PaintByNumbers");
  EXPECT_FALSE(Shown("DebugMenu/Top/Buttons/AutoPaintButton")) << "nothing to paint in the menu";

  OpenRock(FreshRock());
  // A first request is replaced by the second: one runner paints the rock to its end.
  Do("tap DebugMenu/Top/Buttons/AutoPaintButton");
  Do("frames 20");
  AutoPaint();
  EXPECT_EQ(State()["session"], "Paint");
  FinishAndReturnToMenu();

  // Freely: the mode question of a new rock answered with free paint.
  const std::string rock = FreshRock();
  for (int attempt = 0; attempt < 10 && !Shown("SelectModePopup/Card"); ++attempt) {
    Do("tap-rock " + rock);
    Do("frames 30");
  }
  Do("tap FreePaintChoice");
  RunUntil([](const Json& s) { return s["session"] == "Paint" && s["state"] == "Create"; }, 20, "free painting");
  Do("frames 90");
  ASSERT_EQ(State()["mode"], "FreePaint");
  AutoPaint();
  FinishAndReturnToMenu();
  EXPECT_TRUE(Rock(rock)["painted"]);
}

TEST_F(DebugToolsFlowTest, CheatsUnlockRocksChangeHintsAndSwitchTheMode) {
  SeedMenu();
  Launch();
  const auto lockedRocks = [this] {
    int locked = 0;
    for (const Json& rock : Rocks()) locked += rock["locked"] == true;
    return locked;
  };
  ASSERT_GT(lockedRocks(), 1);

  // Without a rock chosen since start-up the collection's last rock stays locked.
  TapMenu("CheatsButton");
  const int before = lockedRocks();
  Do("tap DebugMenu/Panels/CheatsPanel/UnlockLast");
  Do("frames 5");
  EXPECT_EQ(lockedRocks(), before);
  EXPECT_EQ(State()["errors"], 0);

  // Hints are a paint-by-numbers cheat: ten more, then none.
  Do("tap DebugMenu/Panels/CheatsPanel/AddHints");
  Do("frames 2");
  Quit();
  const int hints = ReadStore("settings.json")["int"]["HintsRemaining"];
  Launch();
  TapMenu("CheatsButton");
  Do("tap DebugMenu/Panels/CheatsPanel/AddHints");
  Do("frames 2");
  Quit();
  EXPECT_EQ(ReadStore("settings.json")["int"]["HintsRemaining"], hints + 10);
  Launch();
  TapMenu("CheatsButton");
  Do("tap DebugMenu/Panels/CheatsPanel/HintsToZero");
  Do("frames 2");
  TapMenu("CheatsButton");
  Quit();
  EXPECT_EQ(ReadStore("settings.json")["int"]["HintsRemaining"], 0);
  Launch();

  // The panel names the mode it switches to, and after a switch the other one.
  TapMenu("ModeButton");
  EXPECT_EQ(Text("DebugMenu/Panels/GameModePanel/SwitchButton/Label"), "Switch to Free Paint");
  Do("tap DebugMenu/Panels/GameModePanel/SwitchButton");
  Do("frames 3");
  EXPECT_FALSE(Shown("DebugMenu/Panels/GameModePanel")) << "the panel closes on the switch";
  EXPECT_EQ(State()["mode"], "PaintByNumbers") << "the mode changes when it is next determined";
  OpenRock(FreshRock());
  LeavePainting();
  EXPECT_EQ(State()["mode"], "FreePaint");
  TapMenu("ModeButton");
  EXPECT_EQ(Text("DebugMenu/Panels/GameModePanel/SwitchButton/Label"), "Switch to Paint By Numbers");
  TapMenu("ModeButton");

  // Unlocking everything opens every lock of the menu.
  TapMenu("CheatsButton");
  Do("tap DebugMenu/Panels/CheatsPanel/UnlockAll");
  Do("frames 5");
  TapMenu("CheatsButton");
  Restart();
  EXPECT_EQ(lockedRocks(), 0);
}

TEST_F(DebugToolsFlowTest, TimeTravelAgesThePlayersStoredDates) {
  Launch();
  Quit();
  const Json first = ReadStore("settings.json");
  ASSERT_TRUE(first["string"].contains("FirstRunTime"));
  ASSERT_FALSE(first["string"].contains("RATING_LAST_KEY"));
  Store("int", "DebugOption", PanelLevel);

  Launch();
  Do("tap " + std::string(PanelPath) + "/Bar/LogButton");
  Do("frames 2");
  EXPECT_EQ(Text("LogPanel/AppAgeText"), "Days: 0");
  Do("tap " + std::string(PanelPath) + "/Bar/PromoteButton");
  Do("tap " + std::string(PanelPath) + "/Bar/PromoteButton");
  Do("frames 2");
  EXPECT_EQ(Text("LogPanel/AppAgeText"), "Days: 0") << "the age is read at start-up";
  Quit();

  const Json aged = ReadStore("settings.json");
  // The decimal text of the date's binary form: the ticks, with the kind in the top bits.
  const auto ticks = [](const Json& store, const char* key) {
    return std::stoll(store["string"][key].get<std::string>()) & 0x3FFFFFFFFFFFFFFFLL;
  };
  constexpr long long TicksPerHour = 36'000'000'000LL;
  EXPECT_EQ(ticks(first, "FirstRunTime") - ticks(aged, "FirstRunTime"), 48 * TicksPerHour);
  EXPECT_TRUE(aged["string"].contains("LastHintReceived")) << "an absent hint time is written, aged";
  EXPECT_FALSE(aged["string"].contains("RATING_LAST_KEY")) << "an absent rating time stays absent";

  Launch();
  Do("tap " + std::string(PanelPath) + "/Bar/LogButton");
  Do("frames 2");
  EXPECT_EQ(Text("LogPanel/AppAgeText"), "Days: 2");
}

// The development scenes that try an aid on the running game: each rock that comes on screen gets the aid.
TEST_F(DebugToolsFlowTest, TheRunningGameScenesAidEveryRockThatComesOnScreen) {
  Launch(true, {"--scene", "dev_area_points"});
  for (const std::string& rock : {FreshRock("Forest"), FreshRock("Ocean")}) {
    OpenRock(rock);
    Do("frames 2");
    EXPECT_EQ(Find("World/Game/" + rock + "/**/HintPoints/*/Cube").size(), Areas().size())
        << "a marker on every hint point of " << rock;
    LeavePainting();
  }
  Quit();

  // Markers of the selected number are dropped where it is tapped, and the rock is not painted meanwhile.
  Launch(true, {"--scene", "dev_numbers_placement"});
  for (const std::string& rock : {FreshRock("Forest"), FreshRock("Ocean")}) {
    OpenRock(rock);
    const int selected = RunUntil([](const Json& state) { return state["selected_number"].is_number(); }, 5,
                                  "a number selected")["selected_number"];
    for (const Json& area : Areas())
      if (area["number"] == selected) TapArea(area);
    EXPECT_EQ(PaintedAreaCount(), 0) << rock;
    // A sliver's hint point may fall just outside its area, where the aid drops nothing: at least the broad ones.
    EXPECT_FALSE(Find("World/Game/" + rock + "/**/" + std::to_string(selected)).empty()) << rock;
    LeavePainting();
  }
}

}  // namespace
}  // namespace Flows
