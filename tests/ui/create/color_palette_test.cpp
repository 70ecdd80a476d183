/*
 * Drives the shipped colour palette by header taps, colour buttons, category tabs, colours picked
 * from the rock and fills. After an action that moves the list, frames must pass until it has
 * snapped; then the tests read the centred group, the buttons and the static ColorPalette::Color.
 * The second fixture stores one finished painting, and from then on moving to another group also
 * changes the current colour.
 */
#include "ui/create/color_palette.h"

#include <gtest/gtest.h>

#include "data/catalogue/create_element_color_group.h"
#include "engine/ui/controls/scroll_snap.h"
#include "foundation/prefs/kelvorin_prefs.h"
#include "ui/create/create_area_fixture.h"
#include "ui/palette/color_category_tab.h"
#include "ui/palette/create_element_button.h"

namespace Tessary::Testing {
namespace {

/// The shipped palette opened for a free painting, as the painting session opens it, with its list laid out.
class ColorPaletteTest : public CreateAreaTest {
 protected:
  void SetUp() override {
    CreateAreaTest::SetUp();
    TessaryManager::SetGameMode(GameMode::FreePaint);
  }

  // Refresh brings the headers in line with the catalogue, so changes made to groups before this
  // call are seen.
  void Open() {
    header->Show(true);
    palette->Refresh(false);
    palette->SetIsActive(true);
    Settle();
  }
  /// Frames until the list has laid out and any snap has ended.
  static void Settle() { Advance(1.5); }

  std::shared_ptr<CreateElementColorGroup> Group(const std::string& name) const {
    return *catalogue->allColorGroups.Find(name);
  }
  std::shared_ptr<CreateElementPlonketColor> Colour(const std::string& name) const {
    return catalogue->GetColorByName(name);
  }
  /// The group of the header the list has centred.
  std::string Centred() const {
    const auto elements = palette->GroupHeaders();
    const int index = palette->HeadersScroller->CenteredIndex();
    // The centred index counts active headers only, while the list also holds inactive spares.
    // With the first header active, the second inactive and the third active, index 1 means the
    // third. The increment runs only for active headers because && stops early.
    int active = 0;
    for (const auto& header : elements)
      if (header->GetObject().ActiveSelf() && active++ == index)
        return header->Element() ? header->Element()->Name() : "";
    return "";
  }
  /// The colours the colour buttons show, and the one marked.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const auto& button : palette->ColorButtons())
      if (button->GetObject().ActiveSelf() && button->Element()) names.push_back(button->Element()->Name());
    return names;
  }
  // Reports the first marked button, or an empty string for none; unlike Shown(), it does not ask
  // whether the button is active.
  std::string Marked() const {
    for (const auto& button : palette->ColorButtons())
      if (button->selected() && button->Element()) return button->Element()->Name();
    return "";
  }
  CreateElementButton& HeaderOf(const std::string& group) const {
    for (const auto& header : palette->GroupHeaders())
      if (header->Element() && header->Element()->Name() == group) return *header;
    // Throwing names the absent group, where a null result would only fail later in the caller.
    throw Engine::NullError("no header for " + group);
  }
};

TEST_F(ColorPaletteTest, OpensWithoutASelectionOnTheFallbackColourCentredOnItsGroup) {
  Open();
  EXPECT_EQ(ColorPalette::Color, Colour("basic2"));
  EXPECT_EQ(Centred(), "basic");
  EXPECT_EQ(Shown().size(), 8u);
  EXPECT_EQ(Shown().front(), "basic1");
  // The second button is marked, not the first: the group begins with basic1, but the fallback is
  // basic2.
  EXPECT_EQ(Marked(), "basic2");
  EXPECT_FALSE(palette->Painted);
  EXPECT_FALSE(palette->UserChangedColor);
}

TEST_F(ColorPaletteTest, RefreshListsEveryVisibleGroupOnceAndPoolsTheHeaders) {
  Open();
  // Counts the headers in use, as against the size of the pool: hiding two groups lowers this by
  // two while the pool keeps its size.
  const auto active = [this] {
    int count = 0;
    for (const auto& header : palette->GroupHeaders()) count += header->GetObject().ActiveSelf();
    return count;
  };
  // Guide groups get no header. The count does not look at isHidden, so it holds only while no
  // other shipped group starts hidden.
  const auto groups = static_cast<size_t>(std::count_if(catalogue->colorGroups.begin(), catalogue->colorGroups.end(),
                                                        [](const auto& group) { return !group->isGuide; }));
  EXPECT_EQ(active(), static_cast<int>(groups));
  EXPECT_EQ(palette->GroupHeaders().size(), groups) << "the template is the first header";

  Group("gems")->isHidden = true;
  Group("fur")->isHidden = true;
  palette->Refresh(false);
  EXPECT_EQ(active(), static_cast<int>(groups) - 2);
  EXPECT_EQ(palette->GroupHeaders().size(), groups) << "the spare headers stay for reuse";
  for (const auto& header : palette->GroupHeaders())
    if (header->GetObject().ActiveSelf()) EXPECT_NE(header->Element()->Name(), "gems");

  Group("gems")->isHidden = false;
  Group("fur")->isHidden = false;
  palette->Refresh(false);
  EXPECT_EQ(active(), static_cast<int>(groups));
  EXPECT_EQ(palette->GroupHeaders().size(), groups) << "no clone while a spare is left";
}

TEST_F(ColorPaletteTest, ChoosingAColourMarksItsButtonAndCountsAsThePlayers) {
  Open();
  palette->ColorButtons()[5]->SetColor();
  EXPECT_EQ(ColorPalette::Color, Colour("basic6"));
  EXPECT_EQ(Marked(), "basic6");
  EXPECT_TRUE(palette->UserChangedColor);
}

TEST_F(ColorPaletteTest, HeaderTapCentresItsGroupAndItsColoursShow) {
  Open();
  HeaderOf("blues").SetColorGroup();
  Settle();
  EXPECT_EQ(Centred(), "blues");
  EXPECT_EQ(Shown().front(), "blues1");
  // Before the first painting ends the colour stays, though no button shows it.
  EXPECT_EQ(ColorPalette::Color, Colour("basic2"));
  EXPECT_EQ(Marked(), "");
}

TEST_F(ColorPaletteTest, EachOpeningStartsOnTheFirstColoursGroup) {
  Open();
  HeaderOf("blues").SetColorGroup();
  Settle();
  // Leaves behind both another group and a colour chosen by the player, the two things the next
  // opening must not keep.
  palette->ColorButtons()[3]->SetColor();
  palette->SetIsActive(false);
  Open();
  EXPECT_EQ(Centred(), "basic") << "not where the last painting left the list";
  EXPECT_EQ(ColorPalette::Color, Colour("basic2"));
  EXPECT_EQ(Shown().front(), "basic1");
  EXPECT_FALSE(palette->UserChangedColor);
}

TEST_F(ColorPaletteTest, ColourPickedFromTheRockBringsItsGroupAndIsNotThePlayersChoice) {
  Open();
  // The false returned does not mean a refusal: the colour becomes the current one and the list
  // moves to its group.
  EXPECT_FALSE(palette->ColorCaptured(Colour("greens4")));
  Settle();
  EXPECT_EQ(ColorPalette::Color, Colour("greens4"));
  EXPECT_EQ(Centred(), "greens");
  EXPECT_EQ(Marked(), "greens4");
  EXPECT_FALSE(palette->UserChangedColor);
}

TEST_F(ColorPaletteTest, CategoryTabScrollsToItsThirdVisibleGroupOrStays) {
  Open();
  struct Case {
    const char* category;
    const char* hidden;
    const char* centred;
  };
  // The order matters: with gems hidden, shine has no third visible group, so the list stays on
  // neutrals, where the basics case left it.
  const Case cases[] = {{"nature", nullptr, "blues"}, {"basics", nullptr, "neutrals"}, {"shine", "gems", "neutrals"}};
  for (const Case& each : cases) {
    // No Refresh follows, so the flag has to take effect when the category is set.
    if (each.hidden) Group(each.hidden)->isHidden = true;
    palette->SetCategory(*catalogue->allColorCategories.Find(each.category), true);
    Settle();
    EXPECT_EQ(Centred(), each.centred) << each.category;
    EXPECT_EQ(palette->CurrentCategory()->Name(), each.category);
    for (const auto& tab : palette->categoryTabs)
      EXPECT_EQ(tab->Selected(), tab->Category()->Name() == each.category) << tab->Name();
  }
}

TEST_F(ColorPaletteTest, FillOnAnotherLayerIsRefusedAndClosedPaletteHearsNothing) {
  Open();
  PaintHit hit;
  // Layer 2 throws while the palette is open. Layer 1 is accepted, but leaves no trace while the
  // palette is closed. The same hit is sent again after reopening, so the open state is the only
  // difference.
  hit.layerInd = 2;
  EXPECT_THROW(palette->UserPainted(hit), Engine::InvalidOperationError);
  hit.layerInd = 1;
  palette->SetIsActive(false);
  palette->UserPainted(hit);
  EXPECT_FALSE(palette->Painted);
  palette->SetIsActive(true);
  palette->UserPainted(hit);
  EXPECT_TRUE(palette->Painted);
}

}  // namespace
}  // namespace Tessary::Testing

namespace Tessary::Testing {
namespace {

/// Once a painting was finished, the palette follows categories and carries the colour across groups.
class ColorPaletteAfterOnboardingTest : public ColorPaletteTest {
 protected:
  void SetUp() override {
    ColorPaletteTest::SetUp();
    // Goes to the scratch store that the base SetUp installed. Without this count a header tap
    // leaves the colour as it was.
    Kelvorin::SDK::KelvorinPrefs::Set<int>("TotalRocksCreated", 1);
  }
  void Visit(const std::string& group) {
    HeaderOf(group).SetColorGroup();
    Settle();
  }
};

TEST_F(ColorPaletteAfterOnboardingTest, GroupsKeepTheirLastColourAndNewOnesTakeTheSamePosition) {
  Open();
  ASSERT_EQ(ColorPalette::Color, Colour("basic2"));
  Visit("blues");
  EXPECT_EQ(ColorPalette::Color, Colour("blues2")) << "the position of basic2 in its group";
  EXPECT_EQ(Marked(), "blues2");
  // Index 4 is blues5, the fifth position, which the next visit carries over to greens5.
  palette->ColorButtons()[4]->SetColor();
  Visit("greens");
  EXPECT_EQ(ColorPalette::Color, Colour("greens5"));
  // Here both rules give blues5: the position carried from greens5 and the colour remembered for
  // the group. The visit to basic tells them apart, since the position would give basic5 but
  // memory gives basic2.
  Visit("blues");
  EXPECT_EQ(ColorPalette::Color, Colour("blues5")) << "the colour last chosen in it";
  Visit("basic");
  EXPECT_EQ(ColorPalette::Color, Colour("basic2"));
}

TEST_F(ColorPaletteAfterOnboardingTest, GroupWithoutThePositionKeepsTheColourAndReportsIt) {
  // With three colours left, earth has no seventh position to match basic7.
  Group("earth")->colors.resize(3);
  Open();
  palette->ColorButtons()[6]->SetColor();
  // Cleared so that the first entry stems from the visit and not from the opening.
  logged.clear();
  Visit("earth");
  EXPECT_EQ(ColorPalette::Color, Colour("basic7"));
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.front().find("Cant Change Color with Group: "), std::string::npos) << logged.front();
}

TEST_F(ColorPaletteAfterOnboardingTest, TheCentredGroupSelectsItsCategoryTab) {
  Open();
  EXPECT_TRUE(palette->UseCategories());
  ASSERT_NE(palette->CurrentCategory(), nullptr) << "the opening's group";
  EXPECT_EQ(palette->CurrentCategory()->Name(), "basics");
  Visit("greens");
  ASSERT_NE(palette->CurrentCategory(), nullptr);
  EXPECT_EQ(palette->CurrentCategory()->Name(), "nature");
  int selected = 0;
  // A basics tab that stayed selected would make the sum 2.
  for (const auto& tab : palette->categoryTabs) selected += tab->Selected();
  EXPECT_EQ(selected, 1);
}

}  // namespace
}  // namespace Tessary::Testing
