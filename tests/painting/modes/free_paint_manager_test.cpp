/*
 * Runs free-paint sessions on the five-area test rock by tapping areas and stepping time, and
 * checks how FreePaintManager reacts to each fill, to changes of game state and to the opening of
 * rocks. The fixture adds the manager to the number panel's scene, so paint-by-numbers parts are
 * present throughout and the game mode decides which rules apply. Mode, palette colour and the
 * played-vibration flag are static, so a test sees whatever was last put there. Painted counts lag
 * by one fill, which is why several expectations fall one tap later than a reader would expect.
 */
#include "painting/modes/free_paint_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/game_state.h"
#include "painting/modes/number_panel_fixture.h"
#include "services/app/app_manager_analytics.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_done_experience_manager.h"

namespace Tessary::Testing {
namespace {

/// A free-paint session on the painted rock, with basic1 chosen in the palette.
class FreePaintTest : public NumberPanelTest {
 protected:
  void SetUp() override {
    NumberPanelTest::SetUp();
    // The base SetUp has just chosen PaintByNumbers, so this switch has to follow it and come
    // before the manager is initialised.
    TessaryManager::SetGameMode(GameMode::FreePaint);
    Engine::Object::Create("CreateDoneExperienceManager").AddComponent<CreateDoneExperienceManager>();
    freePaint = &Engine::Object::Create("FreePaintManager").AddComponent<FreePaintManager>();
    freePaint->Initialize();
    ColorPalette::Color = Color("basic1");
  }
  void TearDown() override {
    // The colour is static and would otherwise carry over into the next test.
    ColorPalette::Color = nullptr;
    NumberPanelTest::TearDown();
  }

  // The painting is current and bound before the state changes, so code that reacts to the new
  // state already finds it on the rock.
  void StartSession(std::shared_ptr<PlonketData> painting, PlonketCreate::StateType state) {
    TessaryManager::SetCurrentRock(&painter->GetObject(), painting);
    Bind(painting);
    session->SetState(state);
  }
  void Fill(int area) {
    TapArea(area);
    Run(1.0);
  }
  // Counts matching lines over everything still in logLines, so the result is a running total:
  // reading 1 twice means that no vibration was added in between.
  int Vibrations() const {
    int count = 0;
    for (const std::string& line : logLines)
      if (line.find("playing pattern: Success") != std::string::npos) ++count;
    return count;
  }

  FreePaintManager* freePaint = nullptr;
};

// The first fill is handled with 0 areas counted and the second with 1, so only the second swaps
// the home button for the grey one.
TEST_F(FreePaintTest, TheHomeButtonGivesWayAtTheSecondFillOfAFreshRock) {
  StartSession(NewPainting("Pebble", {}), PlonketCreate::StateType::Paint);
  std::vector<bool> next;
  panel->NextButtonShowing.AddListener([&](bool shown) { next.push_back(shown); });
  Fill(1);
  EXPECT_TRUE(header->HomeButton->ActiveSelf()) << "the counts are one fill behind";
  EXPECT_FALSE(header->HomeButtonGray->ActiveSelf());
  EXPECT_EQ(std::count(next.begin(), next.end(), true), 0);
  // Drops the events of the first fill, so that the count below belongs to the second alone.
  next.clear();
  Fill(2);
  EXPECT_FALSE(header->HomeButton->ActiveSelf());
  EXPECT_TRUE(header->HomeButtonGray->ActiveSelf());
  EXPECT_EQ(std::count(next.begin(), next.end(), true), 1)
      << "shown as the fill starts; the palette then hands over to the header's own";

  // The same fills under paint-by-numbers change nothing here, though the listener is still attached.
  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  // The second fill hid this button. It is shown again by hand so that a handler still acting in
  // this mode would visibly hide it.
  header->HomeButton->SetActive(true);
  FreePaintManager::HandleColorRefill();
  EXPECT_TRUE(header->HomeButton->ActiveSelf());
}

TEST_F(FreePaintTest, TheAllPaintedVibrationPlaysOnceAtTheFillAfterTheLastArea) {
  StartSession(NewPainting("Pebble", {}), PlonketCreate::StateType::Paint);
  for (int area : {1, 2, 3, 4, 5}) Fill(area);
  EXPECT_EQ(Vibrations(), 0) << "painting the last area does not count it yet";
  ColorPalette::Color = Color("basic2");
  // The sixth fill is the first to be handled with all five areas counted. Area 1 already holds
  // basic1, so basic2 makes this a real change of colour.
  Fill(1);
  EXPECT_EQ(Vibrations(), 1);
  Fill(2);
  EXPECT_EQ(Vibrations(), 1) << "once a session";
}

TEST_F(FreePaintTest, ASessionThatStartsFullyPaintedNeverVibrates) {
  StartSession(NewPainting("Pebble", {{1, "basic1"}, {2, "basic1"}, {3, "basic1"}, {4, "basic1"}, {5, "basic1"}}),
               PlonketCreate::StateType::PaintEdit);
  // The flag is already set once the session has started, before any fill, and that keeps the two
  // fills below silent.
  EXPECT_TRUE(FreePaintManager::_playedVibration);
  ColorPalette::Color = Color("basic2");
  Fill(1);
  Fill(2);
  EXPECT_EQ(Vibrations(), 0);
}

TEST_F(FreePaintTest, TheFirstPlayViewAfterASessionReplaysAFullyPaintedRock) {
  const std::pair<bool, bool> paintedAndReplayed[] = {{false, false}, {true, true}};
  for (auto [painted, replayed] : paintedAndReplayed) {
    auto painting =
        painted ? NewPainting("Pebble", {{1, "basic1"}, {2, "basic1"}, {3, "basic1"}, {4, "basic1"}, {5, "basic1"}})
                : NewPainting("Pebble", {{1, "basic1"}});
    StartSession(painting, PlonketCreate::StateType::PaintEdit);
    controller->SetState(GameState::Create);
    EXPECT_FALSE(painter->IsBursting());
    controller->SetState(GameState::Play);
    EXPECT_EQ(painter->IsBursting(), replayed) << painted;
    Run(3);
    // Off ends the session, so the second pass starts one of its own and gets its own first play
    // view.
    session->SetState(PlonketCreate::StateType::Off);
  }
}

TEST_F(FreePaintTest, ARockWithOnlyAPaintByNumbersPaintingStartsAFreePaintingOfItsOwn) {
  RockSelection selection = Choose();
  auto numbered = NewPainting("Pebble", {{1, "basic1"}}, true);
  Keep(numbered);
  // Taken before the choice, so the comparison below would notice any rewrite of the saved
  // painting.
  const std::string file = files.ReadFile(numbered->GetPersistentPlonketPath()).Value;
  Pick([&] { freePaint->HandleRockSelected(selection); });
  // 1 records an opening in free paint; paint-by-numbers records 0, and -1 means that nothing was
  // recorded.
  EXPECT_EQ(LastOpen(), 1);
  EXPECT_EQ(library->GetPBNDataByName("Pebble"), numbered) << "the paint-by-numbers painting stays";
  EXPECT_EQ(files.ReadFile(numbered->GetPersistentPlonketPath()).Value, file);
  EXPECT_NE(session->State(), PlonketCreate::StateType::PaintEdit) << "it is not reopened for editing";
}

TEST_F(FreePaintTest, APaintingThatCannotBeReadBringsTheMenuBackAndStaysOnDisk) {
  // A damaged file and one from a newer version: neither may leave an empty screen.
  auto saved = NewPainting("Pebble", {{1, "basic1"}});
  ASSERT_TRUE(saved->Save(false, true, false));
  const auto path = saved->GetPersistentPlonketPath();
  const auto text = files.ReadFile(path);
  ASSERT_TRUE(text);
  std::string newer = text.Value;
  // The 17 characters are the whole of "version":"1.0.1" with its quotes. If that text were
  // absent, replace would throw on npos, so the test cannot go on with an unchanged file.
  newer.replace(newer.find(R"("version":"1.0.1")"), 17, R"("version":"9.0.0")");
  for (const std::string& content : {std::string("{not a painting"), newer}) {
    ASSERT_TRUE(files.WriteFileDurably(path, content));
    // Starting from Create makes the later Tabs a real change, and clearing the log ties the
    // message to this pass.
    controller->SetState(GameState::Create);
    logLines.clear();
    auto broken = PlonketData::FromFilename(saved->Filename);
    const int errors = Components::Managers::AppManagerAnalytics::GetEventCount("Error");
    freePaint->ReopenRockForEditing(broken);
    EXPECT_GT(Components::Managers::AppManagerAnalytics::GetEventCount("Error"), errors) << "reported";
    EXPECT_EQ(controller->State(), GameState::Tabs) << "the menu again";
    EXPECT_TRUE(Logged("failed to open painting")) << content;
    EXPECT_EQ(files.ReadFile(path).Value, content) << "the file is left alone";
    EXPECT_TRUE(broken->RequiresLoading());

    // The first road ended in Tabs, so the state is moved away again before the same file is tried
    // through the other manager.
    controller->SetState(GameState::Create);
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);
    broken->isPBN = true;
    manager->ExistingRock(broken, false);
    EXPECT_EQ(controller->State(), GameState::Tabs) << "the same in paint-by-numbers";
    TessaryManager::SetGameMode(GameMode::FreePaint);
  }
}

}  // namespace
}  // namespace Tessary::Testing
