/*
 * Runs the play menu panel through its layouts, its buttons and the ways it leads on to another
 * rock or back to the menu. Most tests walk a table of cases against one fixture: each case sets
 * remote values, stored settings or the game mode, shows the panel through the play area, and
 * reads which objects are active and which requests or states were recorded. Nothing is rebuilt
 * between cases, so values, counters and listeners of an earlier case remain unless the loop
 * resets them.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/rocks/rock_data.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hooks/device_services.h"
#include "foundation/legacy/game_utils_search.h"
#include "services/app/app_manager_analytics.h"
#include "ui/play/play_area_rock_button.h"
#include "ui/play/play_menu_fixture.h"

namespace Tessary::Testing {
namespace {

using Tessary::Components::Managers::AppManagerAnalytics;

TEST_F(PlayMenuTest, TheSuggestionStripFollowsTheRemotePanelTypeAndTheEditorItsAuthoredOne) {
  struct Case {
    const char* remote;
    bool editor;
    PlayMenuPanel::ContinueModeType expected;
  };
  using Type = PlayMenuPanel::ContinueModeType;
  // The case without a remote value has to come first, because a value once set stays for the
  // cases after it. Type 1 brings the suggestion strip, while 2 and an absent value both leave the
  // plain continue panel.
  for (const Case& c : {Case{nullptr, false, Type::ContinuePanel}, Case{"1", false, Type::ContinueWithRocksPanel},
                        Case{"2", false, Type::ContinuePanel}, Case{"1", true, Type::ContinuePanel}}) {
    if (c.remote) Remote("PlayContinuePanelType", c.remote);
    Kelvorin::EditorMode::SetInsideEditor(c.editor);
    // Initialize overwrites the type with the remote choice, so the authored one is put back for
    // each case. Without this the editor case would start from a type left by an earlier case.
    menu->ContinuePanelType = Type::ContinuePanel;
    menu->Initialize();
    // The flag is static, so it is switched back before the checks and does not leak into the next
    // case.
    Kelvorin::EditorMode::SetInsideEditor(false);
    EXPECT_EQ(menu->ContinuePanelType, c.expected) << (c.remote ? c.remote : "absent") << " editor=" << c.editor;
    EXPECT_EQ(menu->RockSuggestionsPanel->GetObject().ActiveSelf(), c.expected == Type::ContinueWithRocksPanel);
  }
}

TEST_F(PlayMenuTest, TheFirstContinuePanelOfANewPlayerLeavesOutShareRepaintAndTheModeSwitch) {
  struct Case {
    PlayMenuMode mode;
    int createDone;
    const char* forceOnboarding;
    bool full;
  };
  // On the continue layout, zero or one finished creation hides the button groups and two shows
  // them. ForceOnboarding set to "false" shows them already at one. The share layout shows them
  // even at zero.
  for (const Case& c :
       {Case{PlayMenuMode::ContinuePanel, 0, nullptr, false}, Case{PlayMenuMode::ContinuePanel, 1, nullptr, false},
        Case{PlayMenuMode::ContinuePanel, 1, "false", true}, Case{PlayMenuMode::ContinuePanel, 2, nullptr, true},
        Case{PlayMenuMode::SharePanel, 0, nullptr, true}}) {
    const std::string what = std::string(c.mode == PlayMenuMode::ContinuePanel ? "continue" : "share") +
                             " done=" + std::to_string(c.createDone) +
                             " force=" + (c.forceOnboarding ? c.forceOnboarding : "absent");
    AppManagerAnalytics::SetEventCount("CreateDone", c.createDone);
    // Drops the override of the previous case, so that a null entry really means an absent key.
    remote->values.clear();
    if (c.forceOnboarding) Remote("ForceOnboarding", c.forceOnboarding);
    // The free-paint switch is offered only while painting by numbers, so the mode is fixed for
    // its count below.
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);
    ui->Play->ShowControlsPanel(c.mode);

    const bool continueLayout = c.mode == PlayMenuMode::ContinuePanel;
    EXPECT_EQ(menu->ContinuePanel->GetObject().ActiveSelf(), continueLayout) << what;
    EXPECT_EQ(menu->SharePanel->GetObject().ActiveSelf(), !continueLayout) << what;
    int groupsShown = 0, continuesShown = 0, freePaintShown = 0;
    // Counts through the hierarchy, so a group inside the layout that is switched off adds
    // nothing. A full panel therefore gives 1, not one for each layout.
    for (const auto& group : menu->ButtonsPanels()) groupsShown += group->GetObject().ActiveInHierarchy();
    for (const auto& button : menu->ContinueButtons()) continuesShown += Shown(button);
    for (const auto& button : menu->FreePaintButtons()) freePaintShown += Shown(button);
    EXPECT_EQ(groupsShown, c.full ? 1 : 0) << what;
    EXPECT_EQ(continuesShown, 1) << what << ": continue is outside the groups";
    EXPECT_EQ(freePaintShown, c.full ? 1 : 0) << what;
  }
}

TEST_F(PlayMenuTest, TheModeSwitchOffersTheOtherModeOnlyToPlayersWhoseDefaultIsNumbers) {
  struct Case {
    GameMode stored;
    GameMode current;
    bool freePaint;
    bool numbers;
  };
  for (const Case& c : {Case{GameMode::PaintByNumbers, GameMode::PaintByNumbers, true, false},
                        Case{GameMode::PaintByNumbers, GameMode::FreePaint, false, true},
                        Case{GameMode::FreePaint, GameMode::FreePaint, false, false},
                        Case{GameMode::FreePaint, GameMode::PaintByNumbers, false, false}}) {
    // The stored mode is the player's default and the current mode is the one being played; they
    // are set separately. With numbers stored, the switch offers whichever mode is not current.
    // With free paint stored, it offers neither.
    Kelvorin::SDK::KelvorinPrefs::Set<int>("GameMode", static_cast<int>(c.stored));
    TessaryManager::SetGameMode(c.current);
    // The share layout shows its button group whatever the number of finished creations, so the
    // onboarding rule cannot hide the switch here.
    ui->Play->ShowControlsPanel(PlayMenuMode::SharePanel);
    const std::string what = "stored " + std::to_string(static_cast<int>(c.stored)) + ", current " +
                             std::to_string(static_cast<int>(c.current));
    bool freePaint = false, numbers = false;
    for (const auto& button : menu->FreePaintButtons()) freePaint |= Shown(button);
    for (const auto& button : menu->PbnButtons()) numbers |= Shown(button);
    EXPECT_EQ(freePaint, c.freePaint) << what;
    EXPECT_EQ(numbers, c.numbers) << what;
  }
}

TEST_F(PlayMenuTest, RepaintAsksFirstAndOnlyTheConfirmationRepaints) {
  menu->Initialize();  // bound a second time: still one handler a button
  Select("Fox");
  ui->Play->ShowControlsPanel(PlayMenuMode::SharePanel);
  // More than one repaint button may exist, so the one visible in the current layout is picked.
  Engine::Handle<Engine::Button> repaintButton;
  for (const auto& button : menu->RepaintButtons())
    if (Shown(button)) repaintButton = button;
  ASSERT_TRUE(repaintButton);

  Click(repaintButton);
  EXPECT_TRUE(repaint->ActiveSelf());
  // The count also proves the single binding: a second handler from the repeated Initialize would
  // have made it 2.
  EXPECT_EQ(AppManagerAnalytics::GetEventCount("RepaintClicked"), 1);
  Click(GameUtils::DeepChild<Engine::Button>(*repaint, "ButtonNo"));
  EXPECT_FALSE(repaint->ActiveSelf()) << "keeping the painting closes the question";
  EXPECT_EQ(repaints, 0);

  // Asking again after a refusal opens the question afresh. Only now does the panel raise its
  // request, and exactly once.
  Click(repaintButton);
  Click(GameUtils::DeepChild<Engine::Button>(*repaint, "ButtonYes"));
  EXPECT_FALSE(repaint->ActiveSelf());
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(AppManagerAnalytics::GetEventCount("RepaintConfirmed"), 1);
}

TEST_F(PlayMenuTest, ContinueGoesBackToTheMenuWhenThereIsNoLockedRockToShowProgressFor) {
  struct Case {
    const char* continueMode;
    int lockedLocation;
    bool nextRock;
  };
  // Mode 2 leads through the locked rock's progress to the next unpainted rock; without a locked place in the
  // collection there is no progress to show, and continue goes back to the menu as usual.
  for (const Case& c : {Case{"0", 4, false}, Case{"2", 4, true}, Case{"2", 99, false}, Case{"1", 99, false}}) {
    const std::string what =
        std::string("mode ") + c.continueMode + ", locked place " + std::to_string(c.lockedLocation);
    Remote("PlayContinueMode", c.continueMode);
    // Place 4 gives the collection a locked rock and 99 gives it none. Only mode 2 together with
    // place 4 leads on to a next rock; mode 0 ignores the locked rock although there is one.
    Kelvorin::SDK::KelvorinPrefs::Set<int>("LockedRockLocation", c.lockedLocation);
    TessaryManager::SetGameMode(GameMode::PaintByNumbers);
    Select("Fox");
    ui->Play->ShowControlsPanel(PlayMenuMode::ContinuePanel);
    continues = 0;
    states.clear();
    std::vector<std::string> next;
    // The listener refers to next, a local of this round, so the one from the round before has to
    // go before a request can call it. Leaving it would also record a rock twice.
    menu->NextRockRequested.RemoveAllListeners();
    menu->NextRockRequested.AddListener([&](std::shared_ptr<RockData> rock) { next.push_back(rock->PrefabId()); });

    Click(menu->ContinueButtons().front());
    Advance(0.1);
    // The progress waits for the player's own continue.
    if (ui->LockedRockProgressPanel->GetObject().ActiveSelf()) ui->LockedRockProgressPanel->ContinueClicked();
    Advance(0.1);
    EXPECT_EQ(continues, c.nextRock ? 0 : 1) << what;
    EXPECT_EQ(next.size(), c.nextRock ? 1u : 0u) << what;
    // The next rock takes the place of the continue request, so the return to the tabs is expected
    // only when no rock was asked for.
    if (!c.nextRock) {
      ASSERT_FALSE(states.empty()) << what;
      EXPECT_EQ(states.back(), GameState::Tabs) << what;
    }
  }
}

TEST_F(PlayMenuTest, ASuggestionWhoseModeQuestionIsCancelledEndsOnTheMenu) {
  Remote("ModeSelectionActive", "true");
  // A player past the first painting, whom the popup asks.
  Kelvorin::SDK::KelvorinPrefs::Set<int>("TotalRocksCreated", 1);
  for (const SelectedMode answer : {SelectedMode::Cancelled, SelectedMode::PaintByNumber}) {
    // Each answer starts again from Fox, whatever the previous round left selected.
    Select("Fox");
    ui->Play->ShowControlsPanel(PlayMenuMode::ContinuePanel);
    // Cleared after the panel is shown, so that only states caused by the choice are judged.
    states.clear();
    PlayMenuPanel::StartSelectionAfterAd(collections->GetRockFromPrefabId("Frog"));
    EXPECT_FALSE(menu->GetObject().ActiveSelf()) << "the play menu goes while the rock is chosen";
    ASSERT_TRUE(modePopup->GetObject().ActiveSelf());
    Frame();
    modePopup->ModeSelected(answer);
    Advance(0.1);
    // No recorded state counts as not having reached the menu; the test for empty also guards the
    // call to back().
    const bool toMenu = !states.empty() && states.back() == GameState::Tabs;
    EXPECT_EQ(toMenu, answer == SelectedMode::Cancelled) << static_cast<int>(answer);
  }
}

TEST_F(PlayMenuTest, SuggestionsChooseOncePerTapHoweverOftenTheMenuShowsAndAFreshUnlockPlaysFirst) {
  // Set before Initialize, which is where the panel type is read.
  Remote("PlayContinuePanelType", "1");
  menu->Initialize();
  // The forest's locked rock was just unlocked by this painting; its menu button still shows the lock.
  Select("Fox");
  const auto unlocked = RockCollectionManager::CurrentSelection()->Collection->GetLockTarget();
  ASSERT_NE(unlocked, nullptr);
  // The rock's data now says unlocked while its menu button keeps the lock icon. That mismatch is
  // what marks the rock as freshly unlocked, so both steps are needed.
  unlocked->SetLock(RockLockState::Unlocked);
  CollectionRockButton* source = ui->RockCollectionMenu->FindButton(*unlocked);
  ASSERT_NE(source, nullptr);
  source->ActivateLockedIcon();
  std::vector<std::string> chosen;
  menu->NextRockRequested.AddListener([&](std::shared_ptr<RockData> rock) { chosen.push_back(rock->PrefabId()); });

  ui->Play->ShowControlsPanel(PlayMenuMode::ContinuePanel);
  // Shown twice on purpose: if each showing added another handler to the rock buttons, one tap
  // would record the rock twice at the end.
  ui->Play->ShowControlsPanel(PlayMenuMode::ContinuePanel);
  ASSERT_TRUE(menu->RockSuggestionsPanel->GetObject().ActiveSelf());
  int shown = 0;
  for (const auto& button : menu->RockButtons()) shown += button->GetObject().ActiveSelf();
  EXPECT_EQ(shown, 3);
  PlayAreaRockButton& first = *menu->RockButtons().front();
  ASSERT_EQ(first.Data(), unlocked) << "the rock this painting unlocked comes first";
  EXPECT_TRUE(first.LockedIcon->GetObject().ActiveSelf());

  first.HandleClicked();
  EXPECT_FALSE(first.GetComponent<Engine::Button>()->Interactable()) << "no tap while the lock shakes";
  // Long enough for the unlocking to finish. The button then takes taps again and shows the rock's
  // picture instead of the lock, but no rock has been requested yet.
  Advance(3);
  EXPECT_TRUE(chosen.empty()) << "the first tap plays the unlocking";
  EXPECT_TRUE(first.GetComponent<Engine::Button>()->Interactable());
  EXPECT_FALSE(first.LockedIcon->GetObject().ActiveSelf());
  EXPECT_TRUE(first.Icon->GetObject().ActiveSelf());

  first.HandleClicked();
  Advance(0.1);
  EXPECT_EQ(chosen, std::vector<std::string>{unlocked->PrefabId()}) << "once, though the menu showed twice";
}

}  // namespace
}  // namespace Tessary::Testing
