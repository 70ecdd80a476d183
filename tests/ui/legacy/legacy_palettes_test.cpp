/*
 * Checks the background palette and the tab bar on node trees put together by hand. MakePalette
 * builds a closed palette with a single background, which the test opens and taps before and after
 * a frame has run. The tab test uses a bare animator controller, so the flags set on the tabs and
 * highlights can be read back straight from their animators. In both, the nodes are named and in
 * place before the component under test is added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/catalogue/legacy_elements.h"
#include "engine/animation/animation_assets.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/controls/scroll_snap.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "platform/settings_store.h"
#include "support/scratch_folder.h"
#include "ui/legacy/background_palette.h"
#include "ui/legacy/tab_selection.h"
#include "ui/palette/create_element_button.h"
#include "ui/palette/element_name_panel.h"
#include "ui/palette/hider.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

using Engine::Object;

/// Stored settings of its own, for the used marks of the backgrounds.
class BackgroundPaletteTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The store in use is global and this one is a member of the fixture, so TearDown has to take
    // it out again before the fixture is destroyed.
    Kelvorin::SDK::KelvorinPrefs::UseStore(&store);
  }
  void TearDown() override {
    Kelvorin::SDK::KelvorinPrefs::UseStore(nullptr);
    ScreenTest::TearDown();
  }

  /// The palette, inactive, with its list of one background button, its label and its cover.
  BackgroundPalette& MakePalette() {
    Object& root = Node("BackgroundPalette", MakeCanvas().GetRectTransform(), false);
    Object& list = Node("BackgroundScroller", root.GetTransform());
    auto& scroll = list.AddComponent<Engine::ScrollRect>();
    Object& content = Node("Content", list.GetTransform());
    scroll.SetContent(&dynamic_cast<Engine::RectTransform&>(content.GetTransform()));
    list.AddComponent<Engine::ScrollSnap>();
    Object& button = Node("Background", content.GetTransform());
    button.AddComponent<Engine::Image>();
    button.AddComponent<Engine::Button>();
    button.AddComponent<CreateElementButton>().SetBackgroundData(dunes);
    Node("Selected", button.GetTransform(), false);
    Object& label = Node("BackgroundNamePanel", root.GetTransform());
    label.AddComponent<Engine::CanvasGroup>();
    Node("Text", label.GetTransform()).AddComponent<Engine::Text>();
    label.AddComponent<ElementNamePanel>();
    Object& cover = Node("BackgroundPanelHider", root.GetTransform());
    cover.AddComponent<Engine::CanvasGroup>();
    cover.AddComponent<Hider>();
    // The root is active while the palette is added, so it can set itself up with its children in
    // place. It goes back to inactive before the return, which leaves the opening to the test.
    root.SetActive(true);
    auto& palette = root.AddComponent<BackgroundPalette>();
    palette.startBG = dunes;
    root.SetActive(false);
    return palette;
  }

  std::shared_ptr<CreateElementBackground> dunes = [] {
    auto background = std::make_shared<CreateElementBackground>();
    background->name = "Dunes";
    background->buttonLabel = "Dunes";
    return background;
  }();
  // The order of these three matters: members are initialised from top to bottom, and the store is
  // built from the file system and the folder's path.
  ScratchFolder folder;
  Platform::FileSystem files;
  Platform::SettingsStore store{files, folder.Path() / "settings.json"};
};

TEST_F(BackgroundPaletteTest, TakesTapsOnlyOnceOpenedAndThenSetsTheTappedBackground) {
  BackgroundPalette& palette = MakePalette();
  auto* button = GameUtils::DeepChild<Engine::Button>(palette.GetObject(), "Background");
  auto* element = button->GetObject().GetComponent<CreateElementButton>();

  palette.SetIsActive(true);
  ASSERT_EQ(palette.backgrounds.size(), 1U);
  // The palette has already listed its background but no frame has run yet, so this tap must
  // neither select the button nor mark the background as used.
  button->Press();
  EXPECT_FALSE(element->selected());
  EXPECT_FALSE(dunes->Used());

  Frame();
  ASSERT_TRUE(palette.IsReady());
  button->Press();
  EXPECT_TRUE(element->selected());
  EXPECT_TRUE(dunes->Used());

  palette.SetIsActive(false);
  // Closing takes effect at once, with no frame in between.
  EXPECT_FALSE(palette.IsReady());
  EXPECT_FALSE(palette.IsActive());
}

TEST_F(ScreenTest, TabBarShowsItsFirstBarAndMovesTheMarksToTheChosenTab) {
  // Holds just the parameters that the test reads back. One state without transitions means that
  // nothing else changes them.
  Engine::AnimatorController controller;
  controller.Parameters = {{.Name = "Immediate", .Type = Engine::AnimatorParameterType::Bool},
                           {.Name = "IsActive", .Type = Engine::AnimatorParameterType::Bool},
                           {.Name = "Position", .Type = Engine::AnimatorParameterType::Int}};
  controller.States = {{.Name = "Idle"}};
  Engine::AnimationAssets::Add("test/tab.json", controller);
  const auto animated = [](Object& node) -> Engine::Animator& {
    auto& animator = node.AddComponent<Engine::Animator>();
    animator.SetController("test/tab.json");
    return animator;
  };

  Object& root = Node("Tabs", MakeCanvas().GetRectTransform(), false);
  // Filled bar by bar: 0 to 2 are the tabs of TabsBar2 and 3 to 5 those of TabsBar3, each in the
  // order paint, gallery, quest. Index 2 is therefore the quest tab of the bar that is shown.
  std::vector<Engine::Animator*> buttons;
  for (const char* name : {"TabsBar2", "TabsBar3"}) {
    Object& bar = Node(name, root.GetTransform());
    animated(Node("Highlight", bar.GetTransform()));
    for (const char* tab : {"Toggle-Paint", "Toggle-Gallery", "Toggle-Quest"})
      buttons.push_back(&animated(Node(tab, bar.GetTransform())));
    Node("Label", bar.GetTransform());
  }
  Node("SimpleGallery", root.GetTransform());
  auto& tabs = root.AddComponent<TabSelection>();
  // Activated once the tree is complete, so the tab component never starts on half a bar.
  root.SetActive(true);
  Frame();

  EXPECT_TRUE(tabs.tabSelection2->ActiveSelf());
  EXPECT_FALSE(tabs.tabSelection3->ActiveSelf());
  EXPECT_EQ(tabs.QuestToggle(), &buttons[2]->GetObject());
  EXPECT_EQ(tabs.highlights.size(), 2U);
  EXPECT_EQ(tabs.tabButtons2.size(), 3U);
  Frame();
  EXPECT_EQ(GameUtils::DeepChild(root, "SimpleGallery"), nullptr);

  tabs.SetTabUI(1, true);
  for (int i = 0; i < 6; ++i) {
    // Tab 1 is at index 1 in the first bar and 4 in the second, and both leave 1 when divided by
    // 3. The bar that is not shown is thus kept in step with the visible one.
    EXPECT_EQ(buttons[i]->GetBool("IsActive"), i % 3 == 1) << i;
    EXPECT_TRUE(buttons[i]->GetBool("Immediate")) << i;
  }
  EXPECT_EQ(tabs.highlights[1]->GetInteger("Position"), 1);
  // The controller was registered in a shared place under its path, so it is removed for the tests
  // that follow.
  Engine::AnimationAssets::Clear();
}

}  // namespace
}  // namespace Tessary::Testing
