// The palette's aids for a lesson: a copy of a header or a colour on the cover, with the finger pointing at it.
#include "data/catalogue/create_element.h"
#include "engine/scene/scene_reader.h"
#include "ui/create/create_area_fixture.h"
#include "ui/onboarding/finger_panel.h"
#include "ui/palette/create_element_button.h"
#include "ui/palette/hider.h"

namespace Tessary::Testing {
namespace {

class ColorPaletteOnboardingTest : public CreateAreaTest {
 protected:
  void SetUp() override {
    CreateAreaTest::SetUp();
    // The 1.5 seconds of frames let the list lay out before a test reads positions from it.
    finger = &OpenFreePaintWithFinger(1.5);
  }

  /// The cover's copies, by the name of the element each is bound to.
  std::vector<std::string> Copies() const {
    std::vector<std::string> names;
    // Children without a CreateElementButton, or with one bound to no element, are passed over.
    for (Engine::Transform* child : palette->ColorPanelHider->GetTransform().Children())
      if (const auto* copy = child->GetObject().GetComponent<CreateElementButton>(); copy && copy->Element())
        names.push_back(copy->Element()->Name());
    return names;
  }

  FingerPanel* finger = nullptr;
};

TEST_F(ColorPaletteOnboardingTest, AGroupsHeaderIsCopiedOntoTheCoverAndTheFingerPointsDownAtItAfterASecond) {
  CreateElementButton& header = palette->GroupHeaders().back().Required();
  const std::string group = header.Element()->Name();
  // Without scrolling the list stays where it is, so the header's position can be compared with
  // the copy's at once.
  palette->SetOnboardingGroup(group, /*scrollTo=*/false);
  EXPECT_EQ(Copies(), std::vector<std::string>{group});
  Engine::Transform& copy = *palette->ColorPanelHider->GetTransform().Children().back();
  EXPECT_EQ(copy.Position(), header.GetTransform().Position()) << "the copy sits over the header";

  // Advance runs whole frames of 1/64 second: 0.9 takes 58 frames (about 0.91 s) and 0.2 another
  // 13, about 1.11 s in total. The two checks thus lie on either side of the one-second delay.
  Advance(0.9);
  EXPECT_NE(finger->CurrentState(), FingerPanel::State::POINT_BUTTON);
  Advance(0.2);
  EXPECT_EQ(finger->CurrentState(), FingerPanel::State::POINT_BUTTON);
  EXPECT_EQ(finger->pointType, FingerPanel::PointType::PointDown);
  EXPECT_EQ(finger->pointTo.Get(), &copy);
}

TEST_F(ColorPaletteOnboardingTest, UnknownNamesAreLoggedAndChangeNothing) {
  // Both lookups fail and do no more than log. The log is compared as a whole, so an additional
  // message would fail the test too.
  palette->SetOnboardingGroup("no-such-group", false);
  palette->SetOnboardingPaint("NoSuchPoint");
  EXPECT_TRUE(Copies().empty());
  EXPECT_EQ(finger->CurrentState(), FingerPanel::State::OFF);
  EXPECT_EQ(logged, (std::vector<std::string>{"Can't find color group for onboarding: no-such-group",
                                              "Can't find point for onboarding: NoSuchPoint"}));
}

}  // namespace
}  // namespace Tessary::Testing
