// The reveal of what changed while the collection menu was away.
#include <gmock/gmock.h>

#include <set>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "game/collections/rock_button_icon_manager.h"
#include "support/gl_test_context.h"
#include "ui/menu/locked_rock_button_progress.h"
#include "ui/menu/menu_fixture.h"

namespace Tessary::Testing {
namespace {

/// Two collections of six with the lock at index 4, the reveal manager on its first frame, and the menu shown.
class RockRevealTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    forest = AddCollection("Forest", 6);
    lake = AddCollection("Lake", 6);
    Kelvorin::SDK::KelvorinPrefs::Set<int>("LockedRockLocation", 4);
    reveal = &Engine::Object::Create("Reveal").AddComponent<RockButtonIconManager>();
    Initialize();
    Frame();
  }

  /// What a finished painting of `rock` leaves behind: its painting, icon and completion, the capture of its icon
  /// and the collection's lock rule, as the painting session would.
  void Paint(const std::string& rock) {
    AddPainting(rock, /*pbn=*/true, /*done=*/true, /*fullyPainted=*/true);
    Button(rock).Rock->SetPaintedIconValue(Engine::Texture::Create(2, 2));
    RockCollectionManager::SetCurrentSelection(RockSelection(Button(rock)));
    game->IconCaptured.Invoke();
    manager->HandlePaintingCompleted();
  }

  /// The menu hides for the painting and shows again.
  void ComeBack() {
    menu->Hide();
    menu->Show();
  }

  float Scale(const std::string& rock) { return Button(rock).ContentRoot->LocalScale().x; }
  bool MenuTakesInput() const { return menu->CanvasGroup->Interactable(); }
  std::string Percent(const std::string& rock) { return Button(rock).LockingProgress->ProgressText->Content(); }
  float Bar(const std::string& rock) { return Button(rock).LockingProgress->UnlockProgressBar->LocalScale().y; }

  TestSupport::GlTestContext context;
  std::shared_ptr<ThemedRockCollection> forest, lake;
  RockButtonIconManager* reveal = nullptr;
};

TEST_F(RockRevealTest, TheLastRockPaintedPopsInAfterTheOthersAndTheBarRunsToTheNewProgress) {
  Paint("Forest0");
  Paint("Forest1");
  Paint("Forest0");  // opened again: one target still
  EXPECT_EQ(reveal->IconTargets().size(), 2U);
  EXPECT_EQ(Percent("Forest4"), "0%") << "the bar waits for the menu";
  ComeBack();
  EXPECT_FALSE(MenuTakesInput()) << "no taps while the reveal runs";
  Frame();
  Frame();
  EXPECT_TRUE(Shown(Button("Forest0").IconPainted.Get())) << "all but the last at once";

  // The scroll (a second at most), then the pop from nothing.
  Advance(0.95);
  const float early = Scale("Forest1");
  EXPECT_LT(early, 0.9F);
  Advance(0.9);
  EXPECT_NEAR(Scale("Forest1"), 1, 1e-4);
  EXPECT_TRUE(Shown(Button("Forest1").IconPainted.Get()));

  // Two of five towards the locked rock, counted up from where the bar stood.
  std::set<std::string> counted;
  for (int frame = 0; frame < 64; ++frame, Frame()) counted.insert(Percent("Forest4"));
  EXPECT_EQ(Percent("Forest4"), "40%");
  EXPECT_GT(counted.size(), 3U) << "the digits count up";
  EXPECT_NEAR(Bar("Forest4"), 0.4, 1e-4);
  EXPECT_TRUE(MenuTakesInput());
  EXPECT_TRUE(reveal->IconTargets().empty());
}

TEST_F(RockRevealTest, OpeningTheLockedRockScrollsToItsCollectionAndPlaysItsUnlocking) {
  // The lake's last rock but one is painted from elsewhere: the forest is shown, the lake opens.
  for (const char* rock : {"Lake0", "Lake1", "Lake2", "Lake3"}) {
    Paint(rock);
    ComeBack();
    Advance(4);
  }
  Paint("Lake5");
  EXPECT_THAT(reveal->UnlockedTargets(), ::testing::ElementsAre(lake->Rocks()[4]));
  EXPECT_TRUE(Shown(Button("Lake4").IconLocked.Get())) << "the menu has not shown the unlock yet";

  // Scrolled back up, so the reveal has to travel.
  RockButtonIconManager::SetScrollRectPosition(0);
  ComeBack();
  bool full = false;
  for (int frame = 0; frame < 64 * 5 && Shown(Button("Lake4").IconLocked.Get()); ++frame, Frame())
    full = full || Percent("Lake4") == "100%";
  EXPECT_TRUE(full) << "the bar runs to the end before the lock goes";
  Advance(1.5);
  EXPECT_FALSE(Shown(Button("Lake4").IconLocked.Get()));
  EXPECT_TRUE(Shown(Button("Lake4").IconDefault.Get()));
  EXPECT_TRUE(Shown(Button("Lake4").RockUnlockFX.Get())) << "the celebration stays until the menu hides";
  EXPECT_TRUE(reveal->UnlockedTargets().empty());
  EXPECT_TRUE(MenuTakesInput());
  EXPECT_GT(menu->ScrollPanel.Content->AnchoredPosition().y, 10) << "the lake's panel was brought into view";

  menu->Hide();
  EXPECT_FALSE(Button("Lake4").RockUnlockFX->GetObject().ActiveSelf());
}

TEST_F(RockRevealTest, TheRevealWaitsForAnOpenPopupAndAShortWayDoesNotScroll) {
  Engine::Object& popups = Node("Popups", ui->GetTransform());
  ui->Popups = &dynamic_cast<Engine::RectTransform&>(popups.GetTransform());
  Engine::Object& popup = Node("Popup", popups.GetTransform());
  Paint("Forest0");
  RockButtonIconManager::SetScrollRectPosition(RockButtonIconManager::CalculatePositionY(Button("Forest0")) + 4);
  ComeBack();
  Advance(1);
  EXPECT_EQ(reveal->IconTargets().size(), 1U) << "the open popup holds the reveal";
  popup.SetActive(false);
  Frame();
  Frame();
  EXPECT_TRUE(menu->ScrollPanel.Root->Enabled()) << "4 apart: no scroll, and the drag stays";
  Advance(2);
  EXPECT_TRUE(reveal->IconTargets().empty());
  EXPECT_NEAR(Scale("Forest0"), 1, 1e-4);
}

TEST_F(RockRevealTest, ARockOpenedButNeverFinishedLeavesTheLockAndItsUnlockForLater) {
  // Four forest rocks done before; the fifth is only opened and left.
  for (const char* rock : {"Forest0", "Forest1", "Forest2", "Forest3"}) {
    AddPainting(rock, true, true, true);
  }
  AddPainting("Forest5", true);
  RockCollectionManager::SetCurrentSelection(RockSelection(Button("Forest5")));
  game->IconCaptured.Invoke();
  ComeBack();
  Advance(4);
  EXPECT_EQ(Percent("Forest4"), "80%") << "set at once to the collection's progress";
  EXPECT_TRUE(Shown(Button("Forest4").IconLocked.Get()));
  EXPECT_TRUE(MenuTakesInput());
}

}  // namespace
}  // namespace Tessary::Testing
