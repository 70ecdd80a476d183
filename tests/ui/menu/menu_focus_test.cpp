/*
 * Checks where the menu scrolls at launch and which rock it remembers. The focus takes its rule
 * from a remote number and its starting point from the stored last rock, picks among the open
 * rocks, scrolls to the panel and pulses the button, so the tests set these inputs, run the clock
 * and read the content position and the stored key. The stored locations of rocks and the icon
 * scroll offset are checked on their own at the end.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

#include "engine/core/screen.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect_transform.h"
#include "game/collections/rock_button_icon_manager.h"
#include "ui/menu/menu_fixture.h"
#include "ui/menu/menu_focus.h"
#include "ui/menu/rock_location.h"
#include "ui/menu/scroll_placement.h"

namespace Tessary::Testing {
namespace {

using Kelvorin::SDK::KelvorinPrefs;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Three collections of four rocks at a phone's size, so that the list scrolls.
class MenuFocusTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The order matters: the tests use `collections[0]` as Forest, 1 as Fantasy and 2 as Savannah,
    // and expect the panels from top to bottom in that order.
    for (const char* key : {"Forest", "Fantasy", "Savannah"}) collections.push_back(AddCollection(key, 4));
  }

  std::vector<std::string> Ids(const std::vector<CollectionRockButton*>& buttons) const {
    std::vector<std::string> ids;
    for (const CollectionRockButton* button : buttons) ids.push_back(button->Rock->PrefabId());
    return ids;
  }
  float ContentY() const { return menu->ScrollPanel.Content->AnchoredPosition().y; }
  // The furthest the content can scroll: its height beyond that of the view.
  float MaxContentY() const {
    return menu->ScrollPanel.Content->Rect().height - menu->ScrollPanel.Viewport->Rect().height;
  }
  /// Where the content sits with the panel of `rock` at the top of the view.
  float PanelTop(const std::string& rock) const {
    // The cast to a reference throws if the panel's transform is of another type, so the test
    // fails here and not with a wrong position.
    const auto& panel = dynamic_cast<const Engine::RectTransform&>(
        Button(rock).GetComponentInParent<RockCollectionPanel>()->GetTransform());
    // Panels lie below the top of the content at negative heights. One at -300 comes to the top of
    // the view when the content moves up by 300.
    return -panel.AnchoredPosition().y;
  }
  /// Runs the launch focus to its end.
  Engine::RoutineHandle RunFocus() {
    Engine::RoutineHandle handle = manager->ScrollToFirstUnpainted();
    // Two seconds cover the delay, the scroll and the pulse, so callers see the final state.
    Advance(2);
    return handle;
  }

  std::vector<std::shared_ptr<ThemedRockCollection>> collections;
};

TEST_F(MenuFocusTest, CandidatesAreOpenShownAndNotFullyPaintedRocks) {
  // Locks the rock at index 1 of each collection, and is set before the menu is built. Forest1 and
  // Savannah1 are therefore missing from the result, Forest0 because it is fully painted, and all
  // of Fantasy because it is hidden. Forest2, painted in part, and Forest3, only begun, remain.
  KelvorinPrefs::Set<int>("LockedRockLocation", 1);
  AddPainting("Forest0", true, /*done=*/true, /*fullyPainted=*/true);
  AddPainting("Forest2", false, /*done=*/true, /*fullyPainted=*/false);
  AddPainting("Forest3", true);
  Initialize();
  collections[1]->IsVisibleInMenu = false;
  // With a last rock stored this is no longer a first launch, for which the next test expects no
  // candidates at all.
  KelvorinPrefs::Set(LastSelectedRockKey, "Forest3");

  EXPECT_THAT(Ids(GenerateButtonsForMenuFocus::Perform()),
              ElementsAre("Forest2", "Forest3", "Savannah0", "Savannah2", "Savannah3"));
}

TEST_F(MenuFocusTest, FirstLaunchOnTheFirstRockNeitherScrollsNorPulses) {
  Initialize();
  EXPECT_THAT(GenerateButtonsForMenuFocus::Perform(), IsEmpty());
  const Engine::RoutineHandle handle = RunFocus();
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_FLOAT_EQ(ContentY(), 0);
  EXPECT_EQ(Button("Forest0").GetTransform().LocalScale(), Engine::Vector3(1));
  EXPECT_FALSE(KelvorinPrefs::Contains(LastSelectedRockKey));
}

TEST_F(MenuFocusTest, FirstLaunchPastAHiddenCollectionFocusesAndStoresTheFirstOpenRock) {
  Initialize();
  collections[0]->IsVisibleInMenu = false;
  // A short duration puts the check at 1.1 seconds after the end of the scroll but within the
  // pulse. One more second brings the button back to its scale of 1.
  manager->FocusAnimation.Duration = 0.25F;
  manager->ScrollToFirstUnpainted();
  Advance(1.1);
  EXPECT_EQ(KelvorinPrefs::Get<std::string>(LastSelectedRockKey), "Fantasy0");
  EXPECT_FLOAT_EQ(ContentY(), PanelTop("Fantasy0"));
  EXPECT_GT(Button("Fantasy0").GetTransform().LocalScale().x, 1.0F) << "the pulse runs after the delay";
  Advance(1);
  EXPECT_EQ(Button("Fantasy0").GetTransform().LocalScale(), Engine::Vector3(1));
}

TEST_F(MenuFocusTest, NoFocusRuleLeavesTheMenuAtItsTop) {
  Initialize();
  collections[0]->IsVisibleInMenu = false;
  // Set after the menu was built, which works because the number is looked up when the focus
  // starts. The hidden first collection would cause a scroll, as in the test above, so only the 0
  // keeps the menu at its top.
  remote["MenuStartFocusType"] = 0;
  EXPECT_FALSE(manager->ScrollToFirstUnpainted());
  Advance(2);
  EXPECT_FLOAT_EQ(ContentY(), 0);
  EXPECT_FALSE(KelvorinPrefs::Contains(LastSelectedRockKey));
}

TEST_F(MenuFocusTest, FromLastCollectionReturnsToTheRockOrItsCollection) {
  remote["MenuStartFocusType"] = 3;
  AddPainting("Forest0", true, true, true);
  AddPainting("Fantasy1", true);
  // Finishes all of Savannah, so a last rock from there has no open neighbour and the focus must
  // look in another collection.
  for (const char* rock : {"Savannah0", "Savannah1", "Savannah2", "Savannah3"}) AddPainting(rock, true, true, true);
  Initialize();

  struct Case {
    const char* last;
    /// The collection whose panel comes to the top.
    const char* panelOf;
    /// Whether the focus replaces the stored rock.
    bool stored;
    const char* warning;
  };
  const Case cases[] = {
      {"Fantasy1", "Fantasy1", false, nullptr},  // unfinished: the rock itself
      {"Forest0", "Forest1", false, nullptr},    // finished: another open rock of its collection
      {"Savannah0", nullptr, true, nullptr},     // finished with none open beside it: any open rock
      {"Whale", "Forest1", true, "failed to locate last selected button: id=Whale"},
      {"Fantasy3", "Forest1", true, "failed to located last selected metadata: id=Fantasy3"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.last);
    logged.clear();
    // Returns the list to the same place before each case, so the position checked below comes
    // from this focus and not from the last.
    RockButtonIconManager::SetScrollRectPosition(0);
    KelvorinPrefs::Set(LastSelectedRockKey, test.last);
    RunFocus();
    const std::string stored = KelvorinPrefs::Get<std::string>(LastSelectedRockKey);
    EXPECT_EQ(stored != test.last, test.stored);
    // Where the row names no panel the rock may be any open one, so the expected place is worked
    // out from the rock the focus stored.
    const std::string focused = test.panelOf ? test.panelOf : stored;
    // `rfind` from position 0 gives 0 only if the name starts with "Savannah".
    EXPECT_NE(focused.rfind("Savannah", 0), 0U) << "no open rock there";
    // A panel near the end of the list can't reach the top of the view, so the expected position
    // stops at the furthest scroll.
    EXPECT_FLOAT_EQ(ContentY(), std::min(PanelTop(focused), MaxContentY()));
    if (test.warning) EXPECT_THAT(logged, ::testing::Contains(::testing::HasSubstr(test.warning)));
  }
}

TEST_F(MenuFocusTest, RandomFocusIsNotStored) {
  remote["MenuStartFocusType"] = 1;
  KelvorinPrefs::Set(LastSelectedRockKey, "Savannah3");
  Initialize();
  RunFocus();
  EXPECT_EQ(KelvorinPrefs::Get<std::string>(LastSelectedRockKey), "Savannah3");
}

TEST_F(MenuFocusTest, MovedRockIsReportedAtEveryStartAndKeepsItsFirstPlace) {
  auto rock = collections[0]->Rocks()[1];
  SaveRockLocation::Perform(*collections[0], *rock, 1);
  // The first place is collection, rock and index: "Forest_Forest1_1". Saving the rock under
  // Savannah at 3 reports the mismatch but doesn't overwrite it, and so the second start reports
  // it again.
  for (int start = 0; start < 2; ++start) SaveRockLocation::Perform(*collections[2], *rock, 3);
  EXPECT_EQ(KelvorinPrefs::Get<std::string>("Forest1Location"), "Forest_Forest1_1");
  EXPECT_EQ(KelvorinPrefs::Get<std::string>("Forest1FirstLocation"), "Forest_Forest1_1");
  EXPECT_THAT(logged,
              ElementsAre(::testing::HasSubstr(
                              "rock location mismatch detected: current=Savannah_Forest1_3, previous=Forest_Forest1_1"),
                          ::testing::HasSubstr("current=Savannah_Forest1_3")));
}

TEST(CalculateIconScrollOffset, KeepsTheOffsetOnNarrowPhonesOnly) {
  // At 1080 wide, 2220 high keeps the 300 as it is and 2400 scales it by the height: 300 * 2400 /
  // 2220 = 324.324. The wide 768 by 1024 screen gets no offset.
  const std::tuple<int, int, float> cases[] = {{1080, 2220, 300}, {1080, 2400, 324.324F}, {768, 1024, 0}};
  for (auto [width, height, expected] : cases) {
    Engine::Screen::SetGameSize(width, height);
    EXPECT_NEAR(CalculateIconScrollOffset::Perform(300), expected, 0.01F) << width << "x" << height;
  }
  // The screen size is static, so it is set back for the tests that follow.
  Engine::Screen::SetGameSize(540, 960);
}

}  // namespace
}  // namespace Tessary::Testing
