// The lock's progress widget, the unlocking animation and the locked rock's progress panel.
#include <gmock/gmock.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "foundation/binding/hierarchy_search.h"
#include "ui/menu/locked_rock_button_progress.h"
#include "ui/menu/menu_fixture.h"
#include "ui/menu/show_unlocking_animation.h"
#include "ui/play/locked_rock_progress_panel.h"

namespace Tessary::Testing {
namespace {

// One collection of six with Forest4 locked. The other five rocks feed the lock's progress, so
// each completed one is worth 20%.
class UnlockingTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    forest = AddCollection("Forest", 6);
    // Stored before Initialize, so that the menu is built with Forest4 already locked.
    Kelvorin::SDK::KelvorinPrefs::Set<int>("LockedRockLocation", 4);
    Initialize();
  }

  /// Rocks completed at least once, as finished paintings leave them.
  static void Complete(std::initializer_list<const char*> rocks) {
    for (const char* rock : rocks) RockCreateState::SetCreatedOnce(rock);
  }

  std::shared_ptr<ThemedRockCollection> forest;
};

// From 0.2 to 0.205 the whole percent stays at 20, so neither the text nor the bar moves, and the
// bar ends at 0.2 and not at 0.205. From 1 to 0.4 nothing moves because the bar was already full.
TEST_F(UnlockingTest, TheProgressCountsUpOnlyWhenTheWholePercentChangesAndAFullBarNeverMoves) {
  LockedRockButtonProgress& widget = Button("Forest4").LockingProgress.Required();
  struct Case {
    float start, target;
    const char* text;
    float bar;
  };
  for (const Case& c : {Case{0.2F, 0.6F, "60%", 0.6F}, Case{0.2F, 0.205F, "20%", 0.2F}, Case{1, 0.4F, "100%", 1}}) {
    // Sets the start value at once, so no case depends on where the one before it ended.
    widget.SetProgress(c.start);
    widget.MoveProgress(c.target);
    Advance(0.75);
    EXPECT_EQ(widget.ProgressText->Content(), c.text) << c.start << " to " << c.target;
    EXPECT_NEAR(widget.UnlockProgressBar->LocalScale().y, c.bar, 1e-4) << c.start << " to " << c.target;
  }
}

TEST_F(UnlockingTest, AProgressOnAHiddenMenuTakesItsValueAtOnce) {
  // The menu goes while its reveal still has the count to play, as when a gift link comes in.
  LockedRockButtonProgress& widget = Button("Forest4").LockingProgress.Required();
  widget.SetProgress(0.2F);
  menu->GetObject().SetActive(false);
  // False goes with a value that was set directly. No time is advanced before the checks, so a
  // count that was merely started would still show 20% and fail.
  EXPECT_FALSE(widget.MoveProgress(0.6F));
  EXPECT_EQ(widget.ProgressText->Content(), "60%");
  EXPECT_NEAR(widget.UnlockProgressBar->LocalScale().y, 0.6F, 1e-4);
  widget.SetProgress(1);
  widget.MoveProgress(0.4F);
  EXPECT_EQ(widget.ProgressText->Content(), "100%") << "a full bar never moves";
}

// With a count of 1 the jitter's whole 0.5 seconds is a single step, so the icon jumps to one
// offset, stays there and returns to its place at the end.
TEST_F(UnlockingTest, ASingleJitterStepHoldsOneOffsetForTheWholeTimeAndTheUnlockNeedsNoEffect) {
  auto settings = std::make_shared<GameSettings>();
  settings->SuggestionsUI.UnlockingJitterCount = 1;
  settings->SuggestionsUI.UnlockingJitterDuration = 0.5F;
  // The settings are shared by the whole program, so they are replaced before the animation step
  // is created and can read them.
  GameSettings::SetCurrent(settings);
  CollectionRockButton& button = Button("Forest4");
  const Engine::Vector3 rest = button.IconLocked->GetTransform().LocalPosition();
  // The routine runs up to its first wait inside this call, which is why the offset can be read on
  // the next line with no time advanced. The empty last argument stands for no effect.
  button.StartRoutine(ShowUnlockingAnimation::Step(button.IconDefault, button.IconLocked, {}));
  const Engine::Vector3 shaken = button.IconLocked->GetTransform().LocalPosition();
  EXPECT_NE(shaken, rest);
  EXPECT_LE(std::abs(shaken.x - rest.x), 8.0F);
  // 0.4 seconds is still inside the 0.5 of the jitter. The further 1.5 go past its end and past
  // the growth of the default icon to full size.
  Advance(0.4);
  EXPECT_EQ(button.IconLocked->GetTransform().LocalPosition(), shaken) << "one step for the whole time";
  Advance(1.5);
  EXPECT_EQ(button.IconLocked->GetTransform().LocalPosition(), rest);
  EXPECT_FALSE(Shown(button.IconLocked.Get()));
  EXPECT_TRUE(Shown(button.IconDefault.Get()));
  EXPECT_NEAR(button.IconDefault->GetTransform().LocalScale().x, 1, 1e-4);
}

// Completed rocks add up over the passes: the first leaves four of five and the lock stays, then
// Forest5 alone makes it five of five and the lock opens. Forest4 itself is not counted.
TEST_F(UnlockingTest, TheProgressPanelOpensTheLockOnlyWhenThisPaintingCompletedTheCollection) {
  Engine::Object& panelObject =
      Engine::SceneReader::ReadTemplate("templates/menu/locked_rock_progress_panel", menu->GetTransform().Parent());
  LockedRockProgressPanel& panel = *panelObject.GetComponent<LockedRockProgressPanel>();
  const std::shared_ptr<RockData> target = forest->GetLockTarget();
  struct Case {
    std::initializer_list<const char*> done;
    bool opens;
  };
  // Four of five, then five of five (exactly 1).
  for (const Case& c : {Case{{"Forest0", "Forest1", "Forest2", "Forest3"}, false}, Case{{"Forest5"}, true}}) {
    Complete(c.done);
    int continued = 0;
    panel.Show(target, forest, [&continued] { ++continued; });
    // Long enough for the progress, a possible unlocking and the appearance of the continue
    // button, whose scale is checked below.
    Advance(5);
    CollectionRockButton& shown = panel.RockSelectionButton.Required();
    EXPECT_EQ(Shown(shown.IconLocked.Get()), !c.opens);
    EXPECT_EQ(Shown(shown.IconDefault.Get()), c.opens);
    EXPECT_NEAR(panel.ContinueButton->GetTransform().LocalScale().x, 1, 1e-4);
    const auto* message =
        Kelvorin::Extended::Common::Extensions::FindNameChildComponent<Engine::Text>(panelObject, "Message");
    ASSERT_NE(message, nullptr);
    // Position 0 means that the text begins with the word. A text without it, or with it further
    // on, gives false, as expected while the lock holds.
    EXPECT_EQ(message->Content().find("Unlocked") == 0, c.opens)
        << "the message follows the lock: " << message->Content();

    // No interstitial to show: the continue goes on at once.
    panel.ContinueButton->Press();
    // The counter is new in each pass, so 1 means that this press continued exactly once.
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(panelObject.ActiveSelf());
  }
}

}  // namespace
}  // namespace Tessary::Testing
