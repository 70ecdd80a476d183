// The main road played by taps: pick a rock, paint it, keep it.
#include <fstream>

#include "flows/flow_fixture.h"

namespace Flows {
namespace {

using Json = nlohmann::json;

// The painted icon and the single kept file are checked once in the same run and again after
// Restart, so a failure shows whether keeping the painting or loading it went wrong.
TEST_F(FlowTest, PaintByNumbersToTheEndIsKeptWithItsIconAfterARestart) {
  Launch();
  EXPECT_EQ(State()["mode"], "PaintByNumbers");
  const std::string rock = FreshRock();
  OpenRock(rock);
  EXPECT_FALSE(State()["selected_number"].is_null()) << "the first number is chosen for the player";
  EXPECT_GT(PaintByNumbersToTheEnd(), 0);
  // The count is an int and size() is unsigned, so the cast keeps the comparison between like
  // types.
  EXPECT_EQ(PaintedAreaCount(), static_cast<int>(Areas().size()));
  FinishAndReturnToMenu();

  EXPECT_EQ(Rock(rock)["painted"], true) << "the menu shows the painted icon";
  EXPECT_EQ(PaintingFiles().size(), 1u);
  EXPECT_EQ(State()["errors"], 0);

  // The next painting does not inherit the last one's number.
  const Json next = OpenRock(FreshRock());
  // This reads the snapshot OpenRock answered with. A later State() would not do, since by then a
  // first number may have been chosen, as the check on the first rock expects.
  EXPECT_TRUE(next["selected_number"].is_null()) << next.dump();
  // Nothing was painted on this second rock, so home leads to the menu without a question and the
  // count after the restart is still one file.
  Do("tap HomeButton");
  RunUntil([](const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }, 10, "the menu");

  Restart();
  EXPECT_EQ(Rock(rock)["painted"], true) << "the icon is there after a restart";
  EXPECT_EQ(PaintingFiles().size(), 1u);
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(FlowTest, FreePaintWithPaletteUndoRedoColourPickEditAndRepaint) {
  SetRemoteConfig({{"GameMode", 0}});
  Launch();
  // The palette, undo and long press below belong to free paint, so the test stops here if the
  // config did not bring that mode.
  ASSERT_EQ(State()["mode"], "FreePaint");
  const std::string rock = FreshRock();
  OpenRock(rock);
  const Json areas = Areas();
  // Indexes 0 to 2 of this snapshot are used below, and indexing a const json array past its end
  // is undefined.
  ASSERT_GE(areas.size(), 3u);

  Do("tap ColorPalette/PlonketColorGroup-basic/SubButtons/PlonketColorButton-basic3");
  Do("frames 10");
  TapArea(areas[0]);
  TapArea(areas[1]);
  EXPECT_EQ(PaintedAreaCount(), 2);

  Do("tap UndoButton");
  // Undo and redo get the same wait as a fill, so the count is read after the change has played
  // out.
  Do("frames " + std::to_string(FillFrames));
  EXPECT_EQ(PaintedAreaCount(), 1) << "undo takes the last fill back";
  Do("tap RedoButton");
  Do("frames " + std::to_string(FillFrames));
  EXPECT_EQ(PaintedAreaCount(), 2) << "redo puts it back";

  // A long press shows the colour under the finger in the magnifier, picks it on release and paints nothing.
  const std::string x = std::to_string(areas[0]["x"].get<double>()), y = std::to_string(areas[0]["y"].get<double>());
  // The press is split into down and up so that the magnifier can be checked while the finger
  // still holds.
  Do("down 0 " + x + " " + y);
  Do("frames 60");
  EXPECT_TRUE(Shown("CaptureViewer/Swatch/Image")) << "the magnifier shows while the finger holds";
  Do("up 0");
  Do("frames 10");
  EXPECT_FALSE(Shown("CaptureViewer")) << "and goes once it lifts";
  EXPECT_EQ(PaintedAreaCount(), 2);
  TapArea(areas[2]);
  EXPECT_EQ(PaintedAreaCount(), 3) << "the picked colour paints";

  TapWhenShown("NextButton");
  RunUntil([](const Json& s) { return s["state"] == "Play"; }, 30, "the play menu");
  EXPECT_EQ(PaintingFiles().size(), 1u);

  TapWhenShown("EditButton");
  // An edit runs as PaintEdit and a repaint as Paint. The names are compared whole, so waiting for
  // Paint further down cannot be met by the edit session.
  RunUntil([](const Json& s) { return s["session"] == "PaintEdit"; }, 10, "editing");
  Do("frames 60");
  EXPECT_EQ(PaintedAreaCount(), 3) << "the edit starts from the kept painting";
  TapArea(Areas()[3]);
  TapWhenShown("NextButton");
  RunUntil([](const Json& s) { return s["state"] == "Play"; }, 30, "the play menu after the edit");

  TapWhenShown("RepaintButton");
  TapWhenShown("ButtonYes");
  RunUntil([](const Json& s) { return s["session"] == "Paint"; }, 10, "a repaint");
  Do("frames 60");
  EXPECT_EQ(PaintedAreaCount(), 0) << "a repaint starts from the bare rock";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

// The same rock is opened twice, bare first: once it has been left with paint, it has a kept
// painting and no longer shows the unpainted case.
TEST_F(FlowTest, CancelWithoutPaintLeavesAtOnceAndWithPaintAsksFirst) {
  // The home button shows in the first painting ever only without the forced onboarding and its lesson.
  SetRemoteConfig({{"ForceOnboarding", false}, {"FirstPaintOnboardingType", 0}});
  Launch();
  const std::string rock = FreshRock();
  OpenRock(rock);
  Do("tap HomeButton");
  RunUntil([](const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }, 10, "the menu");
  EXPECT_FALSE(Shown("CreateCancelPopup"));

  Do("frames 60");
  OpenRock(rock);
  Do("tap IndexedColoringCreatePanel/IndexedColorButton*");
  Do("frames 15");
  // Read after the tap on the number row, because only an area bearing the selected number is a
  // fitting target in paint by numbers.
  const Json selected = State()["selected_number"];
  for (const Json& area : Areas())
    if (area["number"] == selected) {
      TapArea(area);
      break;
    }
  ASSERT_EQ(PaintedAreaCount(), 1);
  Do("tap HomeButton");
  Do("until CreateCancelPopup 5");
  EXPECT_EQ(State()["session"], "Paint") << "the session goes on while the popup asks";
  Do("tap CreateCancelPopup/*Yes*");
  RunUntil([](const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }, 10, "the menu");
  // Leaving with paint keeps the painting and its icon.
  EXPECT_EQ(Rock(rock)["painted"], true);
  EXPECT_EQ(PaintingFiles().size(), 1u);
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(FlowTest, QuitMidPaintingAndGoOnAfterARestart) {
  Launch();
  const std::string rock = FreshRock();
  OpenRock(rock);
  Do("tap IndexedColoringCreatePanel/IndexedColorButton*");
  Do("frames 15");
  const Json selected = State()["selected_number"];
  // A number may have a single area, so the later checks compare with what was really tapped: one
  // area gives 1, five areas give 2.
  int tapped = 0;
  for (const Json& area : Areas())
    if (area["number"] == selected && tapped < 2) {
      TapArea(area);
      ++tapped;
    }
  ASSERT_EQ(PaintedAreaCount(), tapped);

  Restart();
  EXPECT_FALSE(PaintingFiles().empty()) << "quitting keeps the painting in progress";
  Do("tap-rock " + rock);
  // A resumed painting may come up as Create or Edit, and either counts as open.
  RunUntil([](const Json& s) { return s["state"] == "Create" || s["state"] == "Edit"; }, 10, "the painting again");
  Do("frames 90");
  EXPECT_EQ(PaintedAreaCount(), tapped) << "the painting goes on where it was left";
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(FlowTest, ALockedRockShowsItsNoticeAndOpensOnceTheOthersArePainted) {
  Launch();
  const LockedRock lock = FirstLockedRock();
  // A reference into lock, which lives to the end of the test. Id and Others were both read before
  // any painting, so unlocking does not change the list being worked through.
  const std::string& locked = lock.Id;
  ASSERT_FALSE(locked.empty()) << "one rock of each collection starts locked";

  Do("tap-rock " + locked);
  Do("frames 30");
  bool noticed = false;
  // Every node under the panel is searched, and value() gives an empty text for nodes that have
  // none instead of throwing.
  for (const Json& node : Json(Find("NotificationPanel/*")))
    noticed = noticed || node.value("text", "") == "Paint all other rocks in this area to unlock";
  EXPECT_TRUE(noticed) << "the locked rock's notice";
  EXPECT_EQ(State()["session"], "Off") << "a locked rock does not open";

  for (const std::string& rock : lock.Others) {
    Do("frames 120");
    OpenRock(rock);
    PaintByNumbersToTheEnd();
    FinishAndReturnToMenu();
  }
  Do("frames 300");
  EXPECT_EQ(Rock(locked)["locked"], false) << "painting the others opens it";
  // Opening the rock proves the unlock in play, beyond the flag the menu reports.
  OpenRock(locked);
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

TEST_F(FlowTest, ADamagedPaintingFileIsReportedAndLeavesAUsableMenu) {
  Launch();
  const std::string rock = FreshRock();
  OpenRock(rock);
  PaintByNumbersToTheEnd();
  FinishAndReturnToMenu();
  // The game has to be closed before the file is overwritten, so that the next launch meets the
  // damaged text.
  Quit();
  const auto files = PaintingFiles();
  ASSERT_EQ(files.size(), 1u);
  // The array and the object are never closed, so this cannot parse as JSON, although it still
  // names the rock.
  const std::string damaged = "{\"proto\": \"" + rock + "\", \"paints\": [1, 2";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // launch.
  std::ofstream(files[0], std::ios::binary | std::ios::trunc) << damaged;

  Launch();
  Do("tap-rock " + rock);
  // The state waited for next also holds before the tap takes effect, so these frames give the
  // open time to be tried and fail.
  Do("frames 120");
  RunUntil([](const Json& s) { return s["state"] == "Tabs" && s["session"] == "Off"; }, 10, "a usable menu");
  EXPECT_TRUE(Shown("NotificationPanel")) << "the failed open is told";
  std::ifstream file(files[0], std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), damaged) << "the file is left alone";
  OpenRock(FreshRock());
  // The damaged file led to a notice, yet the error count must still be zero.
  EXPECT_EQ(State()["errors"], 0);
  Quit();
}

}  // namespace
}  // namespace Flows
