// Freezing and restoring the create area's controls while a lesson runs.
#include "ui/onboarding/create_onboarding_setup.h"
#include "engine/ui/controls/button.h"
#include "ui/create/create_area_fixture.h"
#include "ui/create/indexed_coloring_create_panel.h"
#include "ui/palette/create_element_button.h"

namespace Tessary::Testing {
namespace {

class CreateOnboardingSetupTest : public CreateAreaTest {
 protected:
  // Finds the child by name below the header and throws with that name when it is missing, so a
  // renamed node gives a readable failure instead of a null dereference.
  Engine::Object& HeaderChild(const std::string& name) const {
    Engine::Object* node = GameUtils::DeepChild(header->GetObject(), name);
    if (!node) throw Engine::NullError("the header has no " + name);
    return *node;
  }
  bool HeaderShows(const std::string& name) const { return HeaderChild(name).ActiveSelf(); }

  /// Whether every colour button of the open palette takes taps.
  bool PaletteTakesTaps() const {
    // Without buttons the loop would end at once and return true, and the caller would take that
    // for a palette that works.
    EXPECT_FALSE(palette->ColorButtons().empty());
    for (const auto& button : palette->ColorButtons())
      if (!button->GetComponent<Engine::Button>()->Enabled()) return false;
    return true;
  }
};

TEST_F(CreateOnboardingSetupTest, AFrozenHeaderShowsOnlyTheGreyHomeAndASecondFreezeRestoresTheFirstState) {
  header->Show(true);
  Engine::Object& numberNext = *area->IndexedColoringCreatePanel->NextButton;
  // Switched on by hand so that the freeze has something to turn off. Revert does not bring it
  // back, as checked below.
  numberNext.SetActive(true);

  ToggleCreateHeader::Disable();
  EXPECT_FALSE(HeaderShows("HomeButton"));
  EXPECT_TRUE(HeaderShows("HomeButtonGray"));
  EXPECT_FALSE(numberNext.ActiveSelf());

  // A second lesson freezing the already frozen header must still record the header as the player had it.
  ToggleCreateHeader::Disable();
  // One Revert answers both freezes. Had the second Disable recorded what it found, the grey home
  // would be restored here in place of the normal one.
  ToggleCreateHeader::Revert();
  EXPECT_TRUE(HeaderShows("HomeButton"));
  EXPECT_FALSE(HeaderShows("HomeButtonGray"));
  EXPECT_FALSE(numberNext.ActiveSelf()) << "the number panel's next button is not part of the record";
  ASSERT_TRUE(ToggleCreateHeader::Record());

  ToggleCreateHeader::Revert();
  EXPECT_TRUE(HeaderShows("HomeButton")) << "the record stays and restores the same state again";
}

TEST_F(CreateOnboardingSetupTest, InFreePaintThePalettesButtonsStopAndStartAndInPaintByNumbersTheyAreLeftAlone) {
  TessaryManager::SetGameMode(GameMode::FreePaint);
  header->Show(true);
  palette->Refresh(false);
  palette->SetIsActive(true);
  Advance(1.5);
  // This baseline gives the next check its meaning: a later false must come from Disable, not from
  // buttons that never took taps.
  ASSERT_TRUE(PaletteTakesTaps());

  ToggleCreateButtons::Disable();
  EXPECT_FALSE(PaletteTakesTaps());
  ToggleCreateButtons::Enable();
  EXPECT_TRUE(PaletteTakesTaps());

  TessaryManager::SetGameMode(GameMode::PaintByNumbers);
  // The buttons were enabled again above, so a Disable that ignored the game mode would stop them
  // here and fail the check.
  ToggleCreateButtons::Disable();
  EXPECT_TRUE(PaletteTakesTaps()) << "paint by numbers blocks only its number buttons";
}

}  // namespace
}  // namespace Tessary::Testing
