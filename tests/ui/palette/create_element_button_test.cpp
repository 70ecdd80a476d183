/*
 * Binds swatches, group buttons and headers to catalogue elements and checks what they show
 * afterwards: picture, tints, name, selection and sub-buttons. The widgets are built by hand from
 * named child nodes, and the elements come from the palette fixture. Most tests go through
 * SetElementData, which picks the look and the object name by the kind of element. The click test
 * follows a tap on to the palette, and the last one binds a colour by its catalogue name.
 */
#include "ui/palette/create_element_button.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/legacy/game_utils_search.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/palette/element_name_panel.h"
#include "ui/palette/palette_fixture.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {
namespace {

using Engine::Color;
using Engine::Image;
using Engine::Object;

class CreateElementButtonTest : public PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    canvas = &MakeCanvas().GetRectTransform();
  }

  /// A swatch: "Image", "Image2", an inactive "Overlay" and an inactive "Selected" mark.
  CreateElementButton& ColourButton(Engine::Transform& parent, bool animated = false) {
    Object& root = Node("Swatch", parent);
    if (animated) root.AddComponent<Engine::Animator>().SetController(WidgetController());
    auto& button = root.AddComponent<CreateElementButton>();
    for (const char* name : {"Image", "Image2", "Overlay"}) Node(name, root.GetTransform()).AddComponent<Image>();
    GameUtils::DeepChild(root, "Overlay")->SetActive(false);
    Node("Selected", root.GetTransform(), false);
    return button;
  }

  /// A group button with `subButtons` swatches under its child "SubButtons".
  CreateElementButton& GroupButton(int subButtons) {
    // The holder is filled with complete swatches, so each sub-button can show a colour of its
    // own. A count of 0 gives an empty holder, which is enough when only the group's click
    // matters.
    Object& root = Node("Group", *canvas);
    Object& holder = Node("SubButtons", root.GetTransform());
    for (int i = 0; i < subButtons; ++i) ColourButton(holder.GetTransform());
    return root.AddComponent<CreateElementButton>();
  }

  static Image& ChildImage(CreateElementButton& button, const char* name) {
    // The result of the search is dereferenced unchecked, so the name must exist below the button
    // and carry an Image.
    return *GameUtils::DeepChild<Image>(button.GetObject(), name);
  }

  Engine::Transform* canvas = nullptr;
};

TEST_F(CreateElementButtonTest, ColourShowsItsPatternOrTheEmptyPictureWithOpaqueTints) {
  struct Case {
    const char* pattern;
    Engine::Rect shown;
  };
  // The rectangles are those of the fixture's atlas. An empty pattern name leaves the colour
  // without a pattern, and the button then shows the catalogue's empty sprite at x 0 instead of
  // the dots at x 64.
  const Case cases[] = {{"dots", {64, 0, 64, 64}}, {"", {0, 0, 64, 64}}};
  for (const Case& each : cases) {
    // The alphas 0.2 and 0.5 must not reach the screen: both tints are expected with their red,
    // green and blue unchanged and alpha 1.
    auto color = Paint("coral", {0.9F, 0.4F, 0.3F, 0.2F}, {0.2F, 0.3F, 0.9F, 0.5F}, each.pattern);
    auto group = Group("warm", 0);
    color->group = group;
    CreateElementButton& button = ColourButton(*canvas);
    button.SetElementData(color);
    EXPECT_EQ(ChildImage(button, "Image").Sprite().Rect, each.shown) << each.pattern;
    EXPECT_EQ(ChildImage(button, "Image").Color(), (Color{0.9F, 0.4F, 0.3F, 1}));
    EXPECT_EQ(ChildImage(button, "Image2").Color(), (Color{0.2F, 0.3F, 0.9F, 1}));
    EXPECT_FALSE(GameUtils::DeepChild(button.GetObject(), "Overlay")->ActiveSelf()) << "the group has no overlay";
    EXPECT_EQ(button.Name(), "PlonketColorButton-coral");
    EXPECT_EQ(button.PlonketColor(), color);
    // Null although the colour belongs to "warm", because this answers for the element bound to
    // the button and not for the colour's own group.
    EXPECT_EQ(button.ColorGroup(), nullptr);
    Object::Destroy(button.GetObject());
  }
}

TEST_F(CreateElementButtonTest, GroupButtonShowsOneSubButtonPerColour) {
  // Fewer colours than sub-buttons, more, and just as many. With 5 colours sub-buttons 5 to 7 are
  // switched off, and with 10 the last two colours get no sub-button.
  const std::pair<int, int> colorsAndSubButtons[] = {{5, 8}, {10, 8}, {8, 8}};
  for (auto [colors, subButtons] : colorsAndSubButtons) {
    auto group = Group("reds", colors);
    CreateElementButton& button = GroupButton(subButtons);
    // The prefix has no effect on a group, whose name stays "PlonketColorGroup-reds".
    button.SetElementData(group, "Ignored");
    ASSERT_EQ(button.SubButtons.size(), static_cast<size_t>(subButtons));
    for (int i = 0; i < subButtons; ++i) {
      CreateElementButton& sub = *button.SubButtons[i];
      const bool used = i < colors;
      EXPECT_EQ(sub.GetObject().ActiveSelf(), used) << colors << " colours, sub-button " << i;
      if (used) EXPECT_EQ(sub.PlonketColor(), group->colors[i]) << i;
    }
    EXPECT_EQ(button.Name(), "PlonketColorGroup-reds");
    Object::Destroy(button.GetObject());
  }
}

TEST_F(CreateElementButtonTest, HeaderHidesItsIconForAGroupWithoutAPicture) {
  Object& root = Node("Header", *canvas);
  Node("Icon", root.GetTransform()).AddComponent<Image>();
  auto& header = root.AddComponent<CreateElementButton>();
  // Set before binding, because the name is chosen then: the same kind of element on a plain group
  // button gives "PlonketColorGroup-" without "Header".
  header.isColorGroupHeader = true;
  header.SetElementData(Group("greens", 3));
  EXPECT_FALSE(GameUtils::DeepChild(root, "Icon")->ActiveSelf());
  EXPECT_EQ(header.Name(), "PlonketColorGroupHeader-greens");
}

TEST_F(CreateElementButtonTest, RebindingTheSameElementChangesNothing) {
  auto color = Paint("sky", {0.5F, 0.7F, 0.9F, 1}, {1, 1, 1, 1});
  CreateElementButton& button = ColourButton(*canvas);
  button.SetElementData(color);
  button.SetSelected(true);
  // The name and the black tint are marks set by hand. A second bind that ran in full would put
  // back "PlonketColorButton-sky" and the colour's tint, and would clear the selection.
  button.GetObject().SetName("Renamed");
  ChildImage(button, "Image").SetColor(Color::Black());
  button.SetElementData(color);
  EXPECT_TRUE(button.selected());
  EXPECT_EQ(button.Name(), "Renamed");
  EXPECT_EQ(ChildImage(button, "Image").Color(), Color::Black());
  button.SetElementData(Paint("other", {1, 0, 0, 1}, {1, 0, 0, 1}));
  EXPECT_FALSE(button.selected()) << "a new element clears the selection";
}

TEST_F(CreateElementButtonTest, OtherKindsAreNamedOnlyWhenTheCallerGivesAPrefix) {
  auto category = std::make_shared<CreateElementColorCategory>();
  category->name = "warm";
  // The label holds both kinds of line break. In the object name each becomes one space, so "\r\n"
  // does not leave two, while the visible text keeps the label unchanged.
  category->buttonLabel = "Warm\nand\r\nsunny";
  const std::pair<const char*, const char*> prefixAndName[] = {{"", "Element"}, {"Tab", "Tab-Warm and sunny"}};
  for (auto [prefix, name] : prefixAndName) {
    Object& root = Node("Element", *canvas);
    auto& text = Node("Text", root.GetTransform()).AddComponent<Engine::Text>();
    auto& button = root.AddComponent<CreateElementButton>();
    button.SetElementData(category, prefix);
    EXPECT_EQ(button.Name(), name);
    EXPECT_EQ(text.Content(), "Warm\nand\r\nsunny");
    EXPECT_EQ(button.Element(), category);
    Object::Destroy(root);
  }
  CreateElementButton& kept = ColourButton(*canvas);
  // Without the last argument a colour renames its button even when the prefix is empty, here to
  // "PlonketColorButton-mint".
  kept.SetElementData(Paint("mint", {0, 1, 0, 1}, {0, 1, 0, 1}), "", true);
  EXPECT_EQ(kept.Name(), "Swatch") << "keepName";
}

TEST_F(CreateElementButtonTest, AppearFiresUnlessTheAnimatorIsAlmostStarted) {
  const std::pair<const char*, bool> states[] = {{"Idle", true}, {"AlmostStarted", false}};
  for (auto [state, appears] : states) {
    CreateElementButton& button = ColourButton(*canvas, true);
    auto* animator = button.GetComponent<Engine::Animator>();
    // The state has to be in place before the colour is set, since that call decides whether to
    // fire the trigger.
    animator->Play(state);
    button.SetPlonketColorData(Paint("sun", {1, 1, 0, 1}, {1, 1, 0, 1}));
    // Appear is a trigger, read here as a bool. No frame runs after it is set and the controller
    // has no transitions, so it is still pending.
    EXPECT_EQ(animator->GetBool("Appear"), appears) << state;
    Object::Destroy(button.GetObject());
  }
}

TEST_F(CreateElementButtonTest, SelectionShowsTheMarkAndTellsAnActiveAnimator) {
  CreateElementButton& button = ColourButton(*canvas, true);
  auto* animator = button.GetComponent<Engine::Animator>();
  button.SetSelected(true);
  EXPECT_TRUE(button.selected());
  EXPECT_TRUE(animator->GetBool("Selected"));
  // Selecting comes first so that this call has something to undo, in the mark as well as in the
  // animator.
  button.SetSelected(false);
  EXPECT_FALSE(GameUtils::DeepChild(button.GetObject(), "Selected")->ActiveSelf());
  EXPECT_FALSE(animator->GetBool("Selected"));
}

TEST_F(CreateElementButtonTest, ClicksReachTheCreateAreasPalette) {
  Object& ui = Object::Create("Interface");
  // A click travels from the interface to its create area and on to that area's palette, so the
  // three components are linked by hand on one object.
  auto& palette = ui.AddComponent<ColorPalette>();
  ui.AddComponent<CreateArea>().ColorPalette = &palette;
  ui.AddComponent<TessaryUI>().Create = ui.GetComponent<CreateArea>();
  auto color = Paint("plum", {0.5F, 0.2F, 0.5F, 1}, {0.5F, 0.2F, 0.5F, 1});
  CreateElementButton& swatch = ColourButton(*canvas);
  swatch.SetElementData(color);
  swatch.SetColor();
  // The chosen colour is static, so the click's result is read from the class and not from the
  // palette built above.
  EXPECT_EQ(ColorPalette::Color, color);
  // A header's click asks the palette for its group, which names it at once.
  Object& label = Node("Name", *canvas);
  label.AddComponent<Engine::CanvasGroup>();
  auto& text = Node("Text", label.GetTransform()).AddComponent<Engine::Text>();
  palette.NamePanel = &label.AddComponent<ElementNamePanel>();
  auto group = Group("violets", 2);
  group->buttonLabel = "Violets";
  // The group has two colours but the button no sub-buttons: a header's click needs only the bound
  // group.
  CreateElementButton& header = GroupButton(0);
  header.isColorGroupHeader = true;
  header.SetElementData(group);
  header.SetColorGroup();
  EXPECT_EQ(text.Content(), "Violets");
}

TEST_F(CreateElementButtonTest, CloneIsACopyUnderTheSameParent) {
  CreateElementButton& button = ColourButton(*canvas);
  CreateElementButton& copy = button.Clone();
  EXPECT_NE(&copy, &button);
  // The copy hangs beside the original, directly under the canvas.
  EXPECT_EQ(copy.GetTransform().Parent(), canvas);
  // Finding a child below the copy shows that the whole tree was cloned and not just the root.
  EXPECT_NE(GameUtils::DeepChild(copy.GetObject(), "Image2"), nullptr);
}

TEST_F(CreateElementButtonTest, CatalogueColoursBindByName) {
  auto group = Group("blues", 2);
  PlonketCreateData::Instance()->colorGroups = {group};
  // The lookup tables are built from the groups, so this must follow the assignment above, or the
  // names would not be found.
  PlonketCreateData::Instance()->InitializeDictionaries(false);
  CreateElementButton& button = ColourButton(*canvas);
  // The fixture names colours by group and index, blues0 and blues1, so this one is the second
  // entry, colors[1].
  button.SetPlonketColorName("blues1");
  EXPECT_EQ(button.PlonketColor(), group->colors[1]);
  // An unknown name is logged and otherwise ignored: the button keeps the colour it had.
  button.SetPlonketColorName("unknown");
  EXPECT_EQ(button.PlonketColor(), group->colors[1]);
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.back().find("no catalogue colour named unknown"), std::string::npos) << logged.back();
}

}  // namespace
}  // namespace Tessary::Testing
