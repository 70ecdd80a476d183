/*
 * Checks the collection menu: how rocks fill the slots of the panels, how taps become selections,
 * what titles and icons show, and how the menu hides, shows and comes to rest. Each test adds its
 * collections before Initialize builds the panels, then reads the widgets through the menu or
 * through Button with a rock's id. An id is the collection's name and a zero-based index, so
 * Forest0 is the first rock of Forest. Changes made after Initialize are checked after a step that
 * refreshes the widget, such as Show, ActivateIcon or a frame.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/localization/localization.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "foundation/behaviours/pointer_behaviours.h"
#include "game/app/app_manager.h"
#include "support/gl_test_context.h"
#include "ui/menu/locked_rock_button_progress.h"
#include "ui/menu/menu_fixture.h"
#include "ui/shell/ui_texts.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;

using RockCollectionMenuTest = MenuTest;

// A panel has six slots. Of Forest's seven rocks the last, Forest6, gets no button, which leaves 6
// + 2 = 8 buttons in the whole menu.
TEST_F(RockCollectionMenuTest, RocksBeyondTheSlotsAreSkippedWithOneWarningEach) {
  AddCollection("Forest", 7);
  AddCollection("Lake", 2);
  Initialize();
  const auto& panels = menu->Panels();
  ASSERT_EQ(panels.size(), 2U);
  EXPECT_EQ(panels[0]->ActiveButtons().size(), 6U);
  EXPECT_EQ(panels[1]->ActiveButtons().size(), 2U);
  EXPECT_EQ(menu->AllButtons().size(), 8U);
  EXPECT_EQ(
      std::ranges::count_if(logged,
                            [](const std::string& line) {
                              return line.find("rocks in collection exceed rock preview items: collection=Forest") !=
                                     std::string::npos;
                            }),
      1);
  // The copy of the first panel shows only its own rocks; the slots it does not need stay hidden.
  int shownSlots = 0;
  // Each active slot adds one. ActiveSelf is the slot's own flag, so the count does not depend on
  // whether the menu above it is shown.
  for (const auto& slot : panels[1]->RockSelectionButtons) shownSlots += slot->GetObject().ActiveSelf();
  EXPECT_EQ(shownSlots, 2);
  // The number in the name is the panel's zero-based place, so the second panel ends in 1.
  EXPECT_EQ(panels[1]->GetObject().Name(), "Lake (1)");
}

// The taps go to three different panels, and the exact list catches both a press that raises two
// selections and a button that reports the rock of another panel.
TEST_F(RockCollectionMenuTest, EveryTapRaisesOneSelectionOfItsOwnRock) {
  AddCollection("Forest", 3);
  AddCollection("Lake", 3);
  AddCollection("Ocean", 3);
  Initialize();
  std::vector<std::string> tapped;
  menu->RockSelected.RemoveAllListeners();
  menu->RockSelected.AddListener(*menu, [&](RockSelection selection) { tapped.push_back(selection.Name()); });
  for (const char* rock : {"Ocean2", "Lake0", "Forest1"}) Button(rock).ButtonControl()->Press();
  EXPECT_THAT(tapped, ElementsAre("Ocean2", "Lake0", "Forest1"));
}

// Rocks marked before Initialize are in the first title. One marked later is expected after the
// menu has been hidden and shown again, which takes the count from 3 to 4 of 6.
TEST_F(RockCollectionMenuTest, TitleCountsTheRocksCompletedAtLeastOnce) {
  AddCollection("Forest", 6);
  for (const char* rock : {"Forest0", "Forest3", "Forest5"}) RockCreateState::SetCreatedOnce(rock);
  Initialize();
  RockCollectionPanel& panel = *menu->Panels()[0];
  EXPECT_EQ(panel.DividerText->Content(), "Forest (3/6)");

  RockCreateState::SetCreatedOnce("Forest1");
  menu->Hide();
  menu->Show();
  EXPECT_EQ(panel.DividerText->Content(), "Forest (4/6)");

  // The collection's name follows a change of language at once, the menu staying open.
  Engine::Localization& texts = AppManager::Localization();
  texts.Load(R"({"language": "de", "englishName": "German", "texts": {"Forest": "Wald"}})");
  // Makes the interface read its texts from this table, which is needed for the title to find
  // "Wald" when the language changes.
  UiTexts::Install(&texts);
  texts.SetLanguage("German");
  EXPECT_EQ(panel.DividerText->Content(), "Wald (4/6)");
  // English is restored while the table is still installed, so the title hears of the change. Only
  // then is the table taken out, so that no later test finds it installed.
  texts.SetLanguage("English");
  UiTexts::Install(nullptr);
  EXPECT_EQ(panel.DividerText->Content(), "Forest (4/6)");
}

TEST_F(RockCollectionMenuTest, IconShowsTheRockState) {
  // Textures need a current graphics context. Being declared first, it is also the last local to
  // be destroyed.
  TestSupport::GlTestContext context;
  AddCollection("Forest", 6);
  Kelvorin::SDK::KelvorinPrefs::Set<int>("LockedRockLocation", 4);
  AddPainting("Forest0", /*pbn=*/true, /*done=*/true, /*fullyPainted=*/true);
  AddPainting("Forest1", /*pbn=*/false);
  AddPainting("Forest4", /*pbn=*/true);
  Initialize();
  // The saved files have no icons; each painted rock gets one as a finished painting would give it.
  for (const char* rock : {"Forest0", "Forest1", "Forest4"}) {
    Button(rock).Rock->SetPaintedIconValue(Engine::Texture::Create(2, 2));
    Button(rock).Rock->SetLock(RockLockState::Unlocked);
  }
  // Has to follow the loop, which unlocks all three rocks; locking Forest4 earlier would be undone
  // there.
  Button("Forest4").Rock->SetLock(RockLockState::Locked);
  // Completed once but with no painting in the catalogue: the slot keeps its standard icon, yet
  // the rock still counts towards the lock's progress, next to Forest0.
  RockCreateState::SetCreatedOnce("Forest2");

  struct Case {
    const char* rock;
    GameMode mode;
    bool standard, painted, locked, fullyPainted, freePaint;
  };
  // Forest1, a free painting, appears twice because its indicator shows only while the game is in
  // the other mode. Forest4 has a painted icon too, but the lock comes before it.
  const Case cases[] = {
      {"Forest2", GameMode::PaintByNumbers, true, false, false, false, false},
      {"Forest0", GameMode::PaintByNumbers, false, true, false, true, false},
      {"Forest1", GameMode::PaintByNumbers, false, true, false, false, true},
      {"Forest1", GameMode::FreePaint, false, true, false, false, false},
      {"Forest4", GameMode::PaintByNumbers, false, false, true, false, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.rock);
    TessaryManager::SetGameMode(test.mode);
    CollectionRockButton& button = Button(test.rock);
    // The icons are chosen in this call, from the rock's state and the current game mode, so it
    // must follow SetGameMode.
    button.ActivateIcon();
    EXPECT_EQ(Shown(button.IconDefault.Get()), test.standard);
    EXPECT_EQ(Shown(button.IconPainted.Get()), test.painted);
    EXPECT_EQ(Shown(button.IconLocked.Get()), test.locked);
    EXPECT_EQ(Shown(button.FullyPaintedIndicator.Get()), test.fullyPainted);
    EXPECT_EQ(Shown(button.FreePaintIndicator.Get()), test.freePaint);
  }
  // Two of the other five rocks are done: 2/5.
  EXPECT_EQ(Button("Forest4").LockingProgress->ProgressText->Content(), "40%");
  EXPECT_FLOAT_EQ(Button("Forest4").LockingProgress->UnlockProgressBar->LocalScale().y, 0.4F);
}

TEST_F(RockCollectionMenuTest, PressShrinksTheSlotAndLeavingItRestoresIt) {
  AddCollection("Forest", 1);
  Initialize();
  CollectionRockButton& button = Button("Forest0");
  Kelvorin::PointerUpDownNotifier& notifier = *button.PointerNotifier();
  notifier.PointerDown.Invoke({});
  EXPECT_EQ(button.GetTransform().LocalScale(), Engine::Vector3(0.95F));
  // Leaving the slot has to restore it without a release; otherwise a finger that slides off would
  // leave the slot shrunk.
  notifier.PointerExit.Invoke({});
  EXPECT_EQ(button.GetTransform().LocalScale(), Engine::Vector3(1));
  notifier.PointerDown.Invoke({});
  notifier.PointerUp.Invoke({});
  EXPECT_EQ(button.GetTransform().LocalScale(), Engine::Vector3(1));
}

TEST_F(RockCollectionMenuTest, ShowingAndHidingAnnounceThemselvesAndInteractionMovesTheTouchBlock) {
  AddCollection("Forest", 1);
  Initialize();
  std::vector<std::string> heard;
  // The word recorded depends on whether the menu is active at the moment of the event. "showing"
  // and "hiding" thus prove the order: Showing is raised before the menu is activated, Hiding
  // before it is deactivated.
  menu->Showing.AddListener(*menu, [&] { heard.push_back(menu->GetObject().ActiveSelf() ? "shown" : "showing"); });
  menu->Hiding.AddListener(*menu, [&] { heard.push_back(menu->GetObject().ActiveSelf() ? "hiding" : "hidden"); });
  menu->Hide();
  EXPECT_FALSE(menu->IsVisible());
  menu->Show();
  EXPECT_TRUE(menu->IsVisible());
  EXPECT_THAT(heard, ElementsAre("hiding", "showing"));

  menu->DisableInteraction();
  // Despite its name, the object is active while interaction is enabled and inactive while it is
  // disabled.
  EXPECT_FALSE(menu->_touchBlock->GetObject().ActiveSelf());
  menu->EnableInteraction();
  EXPECT_TRUE(menu->_touchBlock->GetObject().ActiveSelf());
}

TEST_F(RockCollectionMenuTest, SlowDriftStopsAtOnce) {
  AddCollection("Forest", 6);
  AddCollection("Lake", 6);
  AddCollection("Ocean", 6);
  Initialize();
  Engine::ScrollRect& scroll = *menu->ScrollPanel.Root;
  // The sign does not matter, only the size: 0.05 and -0.09 are slow enough to stop, 400 is not.
  // The comparison with exactly 0 tells a stop from ordinary slowing down, which only lowers the
  // speed a little in one frame.
  for (auto [speed, stopped] : {std::pair{0.05F, true}, std::pair{-0.09F, true}, std::pair{400.0F, false}}) {
    scroll.SetVelocity({0, speed});
    Frame();
    EXPECT_EQ(scroll.Velocity().y == 0, stopped) << speed;
  }
}

}  // namespace
}  // namespace Tessary::Testing
