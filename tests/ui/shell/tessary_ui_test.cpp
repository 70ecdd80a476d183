/*
 * Checks the category toggles of the rock collection menu: choosing a category filters the
 * collection panels, choosing all brings them back, and switching one off leaves the panels alone.
 * The fixture turns the category bar on after the base fixture has built the menu. Tests compare
 * the visible panels as a string of order keys taken before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/rocks/themed_rock_collection.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "ui/menu/rock_collection_panel.h"
#include "ui/play/play_menu_fixture.h"

namespace Tessary::Testing {
namespace {

/// The category bar of the shipped menu, run by the main interface.
class CategoryBarTest : public PlayMenuTest {
 protected:
  void SetUp() override {
    PlayMenuTest::SetUp();
    ui->RockCollectionMenu->Header.Categories->SetActive(true);
  }
  // An unknown word records a failure and returns the first entry, so the test can run on; there
  // has to be at least one category.
  const TessaryUI::CategoryToggle& Category(const std::string& word) const {
    for (const auto& entry : ui->Categories())
      if (entry.Category == word) return entry;
    ADD_FAILURE() << "no category " << word;
    return ui->Categories().front();
  }
  /// The collections whose panels show, by order key.
  std::string Visible() const {
    // Each key is followed by a space, so a single visible collection reads "Fantasy " with the
    // space at its end.
    std::string shown;
    for (RockCollectionPanel* panel : ui->RockCollectionMenu->Panels())
      if (panel->GetObject().ActiveSelf()) shown += panel->Collection->OrderKey + " ";
    return shown;
  }
  bool ShowMore() const { return ui->RockCollectionMenu->ScrollPanel.ShowMore->GetObject().ActiveSelf(); }
  bool Placeholder() const { return ui->RockCollectionMenu->ScrollPanel.Placeholder->GetObject().ActiveSelf(); }
};

TEST_F(CategoryBarTest, ACategoryFiltersThePanelsAndAllShowsThemWithThePlaceholder) {
  ASSERT_GE(ui->Categories().size(), 2u);
  const std::string everything = Visible();
  EXPECT_TRUE(Placeholder());
  EXPECT_FALSE(ShowMore());

  // Setting the toggle applies the filter at once; no frame is needed before the checks.
  Category("fantasy").Toggle->SetIsOn(true);
  EXPECT_EQ(Visible(), "Fantasy ");
  EXPECT_TRUE(ShowMore());
  EXPECT_FALSE(Placeholder());
  // The filter is also written to the collections' own flags, not just to the panels.
  for (RockCollectionPanel* panel : ui->RockCollectionMenu->Panels())
    EXPECT_EQ(panel->Collection->IsVisibleInMenu, panel->Collection->OrderKey == "Fantasy");

  Category("all").Toggle->SetIsOn(true);
  EXPECT_EQ(Visible(), everything);
  EXPECT_TRUE(Placeholder());
  EXPECT_FALSE(ShowMore());
}

TEST_F(CategoryBarTest, SwitchingAToggleOffOnlyFadesItsLabel) {
  const TessaryUI::CategoryToggle& fantasy = Category("fantasy");
  fantasy.Toggle->SetIsOn(true);
  // Gives a fade begun by switching on time to end before the label's colour is set by hand.
  Advance(0.2);
  const std::string filtered = Visible();
  const Engine::Color on(0.9F, 0.5F, 0.4F, 1), off(0.5F, 0.5F, 0.5F, 1);
  fantasy.Label->SetColor(on);

  // Called directly with false while the toggle itself stays on, so only the handler's off path
  // runs. Red goes from 0.9 to 0.5 and has to be strictly between them after one frame.
  ui->ChangeCategory(false, fantasy.Label.Get(), "fantasy", on, off);
  Frame();
  const Engine::Color midway = fantasy.Label->Color();
  EXPECT_LT(midway.r, on.r) << "a fade, not a jump";
  EXPECT_GT(midway.r, off.r);
  Advance(0.2);
  EXPECT_EQ(fantasy.Label->Color(), off);
  EXPECT_EQ(Visible(), filtered) << "the panels stay as the last category left them";
}

}  // namespace
}  // namespace Tessary::Testing
