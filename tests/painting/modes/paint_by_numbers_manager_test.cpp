/*
 * Plays whole paint-by-numbers paintings on the five-area rock, from building the number buttons
 * through fills and finished numbers to the end of the session. Opening a painting builds the
 * panel, which picks a first number about a second later and publishes it in the static
 * SelectedColor and SelectedColorIndex that taps paint with. Finishing a number retires its button
 * and moves the choice on, and finishing the last one completes the rock through the manager.
 * Tests therefore step time deliberately: a tap alone shows the immediate effects, a run shows the
 * delayed ones. Button indices count from 0, the numbers shown from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/library/rock_create_state.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "painting/modes/number_panel_fixture.h"
#include "painting/painter/rock_numbers.h"

namespace Tessary::Testing {
namespace {

using PaintByNumbersRoadTest = NumberPanelTest;

TEST_F(PaintByNumbersRoadTest, ANewPaintingShowsEveryNumberAndChoosesTheFirstAfterASecond) {
  Open(NewPainting("Pebble", {}, true));
  ASSERT_EQ(panel->Buttons().size(), 3U);
  const char* names[] = {"IndexedColorButton_1_basic1", "IndexedColorButton_2_basic2", "IndexedColorButton_3_basic3"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Button(i).GetObject().Name(), names[i]);
    EXPECT_EQ(NumberOn(Button(i)), std::to_string(i + 1));
    EXPECT_EQ(Button(i).Index(), i);
    EXPECT_TRUE(Button(i).GetObject().ActiveSelf());
  }
  EXPECT_TRUE(panel->GetObject().ActiveSelf());
  EXPECT_FALSE(panel->IndexedColorButton->GetObject().ActiveSelf()) << "the template stays hidden";
  EXPECT_EQ(panel->SelectedButton(), nullptr);

  // 0.9 s is just short of the one-second delay and 1.3 s in total is past it, so the two checks
  // bracket the automatic choice.
  Run(0.9);
  EXPECT_EQ(panel->SelectedButton(), nullptr);
  Run(0.4);
  ASSERT_EQ(panel->SelectedButton(), &Button(0));
  EXPECT_EQ(PaintByNumbersManager::SelectedColorIndex, 0);
  EXPECT_EQ(PaintByNumbersManager::SelectedColor, Color("basic1"));
  EXPECT_FLOAT_EQ(Button(0).Content->LocalScale().x, 1.1F) << "the chosen number grows";
  EXPECT_FLOAT_EQ(Button(1).Content->LocalScale().x, 1.0F);
  EXPECT_TRUE(Button(0).Progress->GetObject().ActiveSelf()) << "its ring shows";
  EXPECT_FALSE(Button(1).Progress->GetObject().ActiveSelf());
}

TEST_F(PaintByNumbersRoadTest, ALaterPaintingPaintsNothingUntilItsFirstNumberIsChosen) {
  // The last rock left number 3 chosen; the new rock's panel clears it with its buttons.
  Open(NewPainting("Pebble", {}, true));
  Run(1.2);
  Button(2).ForceSelection();
  ASSERT_EQ(PaintByNumbersManager::SelectedColorIndex, 2);
  panel->Dispose();
  EXPECT_EQ(PaintByNumbersManager::SelectedColor, nullptr);
  EXPECT_EQ(PaintByNumbersManager::SelectedColorIndex, -1);

  Open(NewPainting("Pebble", {}, true));
  // Area 4 belongs to number 3, the one chosen on the last rock, so a leftover choice would paint
  // it. The tap lands at once, before the new panel has picked anything; the second that TapOn
  // then runs counts towards that delay.
  TapOn(4);
  EXPECT_EQ(ColorIdOf(4), "") << "a tap before any number is chosen paints nothing";
  Run(0.5);
  ASSERT_EQ(PaintByNumbersManager::SelectedColorIndex, 0);
  TapOn(1);
  EXPECT_EQ(ColorIdOf(1), "basic1");
}

TEST_F(PaintByNumbersRoadTest, AReopenedPaintingNumbersTheNumbersLeftFromOne) {
  // Added before Open, so that the component is on the rock when the panel is built.
  auto& onRock = painter->GetObject().AddComponent<RockNumbers>();
  // Area 2 is all of number 2, so that number is complete, while number 3 still lacks area 5. The
  // numbers left, 1 and 3, are shown as 1 and 2.
  Open(NewPainting("Pebble", {{2, "basic2"}, {4, "basic3"}}, true));
  ASSERT_EQ(panel->Buttons().size(), 3U);
  EXPECT_TRUE(onRock.Shown());
  // Area 4 is painted already and still follows its colour's new number. Area 2 is left out
  // because its number is complete.
  const std::pair<int, int> areaAndNumber[] = {{1, 1}, {3, 1}, {5, 2}, {4, 2}};
  for (auto [area, number] : areaAndNumber) EXPECT_EQ(onRock.AreaNumber(area), number) << "area " << area;
  EXPECT_FALSE(Button(1).IsEnabled()) << "number 2 is complete";
  EXPECT_FALSE(Button(1).GetObject().ActiveSelf());
  EXPECT_EQ(NumberOn(Button(0)), "1");
  EXPECT_EQ(NumberOn(Button(2)), "2") << "the third colour is now the second number";
  EXPECT_EQ(Button(2).Index(), 2) << "it still paints the third colour";
  // The ring shows the share still to paint: one of two areas gives 0.5 here, and the untouched
  // first number gives 1.0 below.
  EXPECT_FLOAT_EQ(Button(2).Progress->FillAmount(), 0.5F) << "half of basic3 is unpainted";
  EXPECT_FLOAT_EQ(Button(0).Progress->FillAmount(), 1.0F);

  panel->Refresh();
  EXPECT_EQ(panel->Buttons().size(), 3U) << "a second build with buttons present builds nothing";
  panel->Dispose();
  EXPECT_FALSE(onRock.Shown()) << "numbers go with the panel";
}

TEST_F(PaintByNumbersRoadTest, TheBusyOverlayGoesASecondAfterTheBuildEvenWithNothingToChoose) {
  const std::pair<bool, bool> everythingDoneAndChosen[] = {{false, true}, {true, false}};
  for (auto [everythingDone, chosen] : everythingDoneAndChosen) {
    Engine::Object& busy = Engine::Object::Create("BusyPanel", nullptr, true);
    PlonketUI::BusyPanel = &busy;
    PlonketUI::BusyPanelShow(false);
    Open(everythingDone
             ? NewPainting("Pebble", {{1, "basic1"}, {2, "basic2"}, {3, "basic1"}, {4, "basic3"}, {5, "basic3"}}, true)
             : NewPainting("Pebble", {}, true));
    // The checks at 0.9 s and 1.2 s bracket the one-second delay in both cases; only the choice of
    // a number depends on there being areas left.
    Run(0.9);
    EXPECT_TRUE(busy.ActiveSelf());
    Run(0.3);
    EXPECT_FALSE(busy.ActiveSelf()) << everythingDone;
    EXPECT_EQ(panel->SelectedButton() != nullptr, chosen) << everythingDone;
    // The pointer is static, so it is cleared before the scene holding the overlay is taken down.
    PlonketUI::BusyPanel = nullptr;
    // Each case needs a fresh scene. The loop ends with SetUp because the framework calls TearDown
    // once more after the test body.
    TearDown();
    SetUp();
  }
}

TEST_F(PaintByNumbersRoadTest, FinishingANumberRetiresItsButtonAndMovesOnOnceTheFillHasEnded) {
  Open(NewPainting("Pebble", {}, true));
  Run(1.2);
  TapOn(1);
  EXPECT_TRUE(Button(0).IsEnabled());
  EXPECT_NEAR(bar->TargetValue(), 0.2F, 1e-5F) << "one area of five";

  // Tap is used instead of TapOn, which would run a whole second and skip the moments checked
  // below.
  Tap(1, 1);  // area 3, the number's last
  EXPECT_FALSE(Button(0).IsEnabled()) << "untappable at once";
  EXPECT_TRUE(Button(0).Done->ActiveSelf()) << "and marked done";
  EXPECT_EQ(panel->SelectedButton(), &Button(0)) << "while its fill runs";
  Run(0.05);
  EXPECT_FLOAT_EQ(Button(0).GetTransform().LocalScale().x, 1.0F) << "shrinking starts after 0.1 s";
  // 0.55 s after the tap, past the 0.1 s wait and the 0.3 s of shrinking, which end at 0.4 s.
  Run(0.5);
  EXPECT_FALSE(Button(0).GetObject().ActiveSelf()) << "gone 0.3 s later";
  // 1.15 s after the tap the fill is over, and only then does the choice move to the next number.
  Run(0.6);
  EXPECT_EQ(panel->SelectedButton(), &Button(1));
  EXPECT_EQ(PaintByNumbersManager::SelectedColorIndex, 1);
}

TEST_F(PaintByNumbersRoadTest, AChoiceMadeDuringTheLastFillOfANumberStays) {
  Open(NewPainting("Pebble", {{1, "basic1"}}, true));
  Run(1.2);
  Tap(1, 1);  // area 3 completes number 1
  // The automatic move would go to the second number, so choosing the third tells the player's
  // choice apart from it.
  Button(2).ForceSelection();
  Run(1.5);
  EXPECT_EQ(panel->SelectedButton(), &Button(2));
}

TEST_F(PaintByNumbersRoadTest, FinishingTheLastNumberWrapsToTheFirstLeftOrCompletesTheRock) {
  // With number 2 complete, only 1 and 3 are left. Finishing 3 finds no later number, so the
  // search has to start again from the front.
  Open(NewPainting("Pebble", {{2, "basic2"}}, true));
  Run(1.2);
  Button(2).ForceSelection();
  TapOn(4);
  TapOn(5);
  Run(1.0);
  EXPECT_EQ(panel->SelectedButton(), &Button(0)) << "after the last number, back to the first left";

  int started = 0, finished = 0;
  manager->CompleteStarting.AddListener([&] { ++started; });
  manager->CompleteFinished.AddListener([&] { ++finished; });
  TapOn(1);
  // Area 3 is the last one unpainted. No time runs before the next check, so the start of the
  // completion has to be announced by the tap itself.
  Tap(1, 1);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(header->GetObject().ActiveSelf()) << "the header goes while the rock celebrates";
  Run(1.5);
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(bar->CurrentValue(), 1.0F);
  EXPECT_TRUE(panel->NextButton->ActiveSelf()) << "the panel's Next";
  EXPECT_EQ(started, 1) << "once";
}

TEST_F(PaintByNumbersRoadTest, AChosenRockOpensItsOwnPaintingAndRecordsHowItWasOpened) {
  using Mode = ColoringMode;
  const auto all = std::vector<std::pair<int, std::string>>{
      {1, "basic1"}, {2, "basic2"}, {3, "basic1"}, {4, "basic3"}, {5, "basic3"}};
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> areas;
    bool pbn;
    bool completedBefore;
    Mode expected;
  };
  // The mode follows from the paint-by-numbers painting alone: none gives New, a full one Repaint,
  // a partial one Continue, and a partial one on a rock marked as created once RepaintContinue.
  // The free-paint painting in the first case does not count.
  const Case cases[] = {
      {"only a free-paint painting", {{1, "basic1"}}, false, false, Mode::New},
      {"fully painted", all, true, false, Mode::Repaint},
      {"unfinished", {{1, "basic1"}}, true, false, Mode::Continue},
      {"unfinished, completed before", {{1, "basic1"}}, true, true, Mode::RepaintContinue},
  };
  for (const Case& each : cases) {
    // Choose has to come before Keep, because it creates the library that Keep adds the painting
    // to.
    RockSelection selection = Choose();
    auto painting = NewPainting("Pebble", each.areas, each.pbn);
    Keep(painting);
    if (each.completedBefore) RockCreateState::SetCreatedOnce("Pebble");
    manager->coloringMode = each.expected == Mode::New ? Mode::Repaint : Mode::New;  // so that a change shows
    Pick([&] { manager->HandleRockSelected(selection); });
    EXPECT_EQ(manager->ColoringMode(), each.expected) << each.what;
    // 0 records an opening in paint-by-numbers; the value would be -1 if nothing had been
    // recorded.
    EXPECT_EQ(LastOpen(), 0) << each.what;
    if (!each.pbn) EXPECT_EQ(painting->GetColorID(1, 1), "basic1") << "the free-paint painting is left as it is";
    // SetUp also resets the library pointer, so the next Choose creates a library in the new
    // scene.
    TearDown();
    SetUp();
  }
}

TEST_F(PaintByNumbersRoadTest, EveryEndOfASessionTakesTheNumberButtonsWithIt) {
  // However the session ends (done, cancelled, an edit finished, or finalised from the menu), it ends in Off.
  Open(NewPainting("Pebble", {}, true));
  Run(1.2);
  session->SetState(PlonketCreate::StateType::Paint);
  int disposed = 0;
  // Counting the events shows that the buttons are disposed of once, not merely that they are
  // gone.
  panel->DisposedButtons.AddListener([&] { ++disposed; });
  session->SetState(PlonketCreate::StateType::Ready);
  EXPECT_TRUE(panel->HasButtons()) << "the finished rock keeps its panel until the session is over";
  session->OnFinalize(false);
  EXPECT_EQ(disposed, 1);
  EXPECT_FALSE(panel->HasButtons());
  EXPECT_FALSE(panel->GetObject().ActiveSelf());
  // The children are counted after a frame, when the removed buttons have left their parent.
  Frame();
  EXPECT_EQ(panel->IndexedColorButton->GetTransform().Parent()->ChildCount(), 1) << "only the template is left";
  EXPECT_EQ(PaintByNumbersManager::SelectedColor, nullptr);

  Open(NewPainting("Pebble", {}, true));
  EXPECT_EQ(panel->Buttons().size(), 3U) << "the next rock builds its own";
}

}  // namespace
}  // namespace Tessary::Testing
