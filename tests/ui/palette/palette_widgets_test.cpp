/*
 * Builds small scenes by hand for three palette widgets, the category tab, the element name label
 * and the fading cover, and checks how each answers its calls. The fixtures assemble a widget's
 * node under a canvas while it is inactive, so the widget has its parts in place when it is first
 * activated. Tests of fades move time on in multiples of 1/64 s and compare the alpha with the
 * linear ramp worked out from the time passed since the last call.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/create/color_palette.h"
#include "ui/create/create_area.h"
#include "ui/palette/color_category_tab.h"
#include "ui/palette/element_name_panel.h"
#include "ui/palette/hider.h"
#include "ui/palette/palette_fixture.h"
#include "ui/shell/tessary_ui.h"

namespace Tessary::Testing {
namespace {

using Engine::Object;

class CategoryTabTest : public PaletteTest {
 protected:
  /// A tab with an animator, "CategoryLabel" and "CategoryIcon"; inactive until asked.
  ColorCategoryTab& Tab(bool active = true) {
    // The root stays inactive while its parts are added, because the tab joins it before the label
    // and icon exist. The tab's CategoryLabel and CategoryIcon are not assigned here: the tab has
    // to find both children by itself.
    Object& root = Node("Tab", MakeCanvas().GetRectTransform(), false);
    root.AddComponent<Engine::Animator>().SetController(WidgetController());
    auto& tab = root.AddComponent<ColorCategoryTab>();
    Node("CategoryLabel", root.GetTransform()).AddComponent<Engine::Text>();
    Node("CategoryIcon", root.GetTransform()).AddComponent<Engine::Image>();
    root.SetActive(active);
    return tab;
  }
};

TEST_F(CategoryTabTest, BindsTheLabelAndHidesTheIconWithoutAPicture) {
  auto category = std::make_shared<CreateElementColorCategory>();
  category->buttonLabel = "Shine";
  ColorCategoryTab& tab = Tab();
  tab.SetCategory(category);
  EXPECT_EQ(tab.CategoryLabel->Content(), "Shine");
  EXPECT_FALSE(tab.CategoryIcon->GetObject().ActiveSelf());
  EXPECT_EQ(tab.Category(), category);
}

TEST_F(CategoryTabTest, SelectionSetWhileHiddenShowsOnceEnabled) {
  ColorCategoryTab& tab = Tab(false);
  // The tab has not been active yet, so the selection has to be remembered and passed to the
  // animator on activation. Once the tab is active, a change reaches the animator at once, with no
  // frame in between.
  tab.SetSelected(true);
  tab.GetObject().SetActive(true);
  EXPECT_TRUE(tab.GetComponent<Engine::Animator>()->GetBool("Selected"));
  tab.SetSelected(false);
  EXPECT_FALSE(tab.GetComponent<Engine::Animator>()->GetBool("Selected"));
}

TEST_F(CategoryTabTest, PressSelectsItsCategoryInThePalette) {
  Object& ui = Object::Create("Interface");
  auto& palette = ui.AddComponent<ColorPalette>();
  // The tab is handed no palette, so its press has to find one through the interface: from
  // TessaryUI to its Create area and on to that area's ColorPalette. No template is read here, so
  // both links are set by hand.
  ui.AddComponent<CreateArea>().ColorPalette = &palette;
  ui.AddComponent<TessaryUI>().Create = ui.GetComponent<CreateArea>();
  auto category = std::make_shared<CreateElementColorCategory>();
  ColorCategoryTab& tab = Tab();
  tab.SetCategory(category);
  tab.OnPress();
  EXPECT_EQ(palette.CurrentCategory(), category);
}

/// The name label: a canvas group and a child "Text".
class ElementNamePanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Object& root = Node("Name", MakeCanvas().GetRectTransform(), false);
    root.AddComponent<Engine::CanvasGroup>();
    Node("Text", root.GetTransform()).AddComponent<Engine::Text>();
    // Added after the canvas group and the "Text" child, and before activation. The scene owns the
    // panel, so this pointer is good only while the scene stands.
    panel = &root.AddComponent<ElementNamePanel>();
    root.SetActive(true);
  }

  static std::shared_ptr<CreateElement> Labelled(const char* label) {
    auto element = std::make_shared<CreateElementPlonketColor>();
    element->buttonLabel = label;
    return element;
  }

  ElementNamePanel* panel = nullptr;
};

TEST_F(ElementNamePanelTest, FirstUnforcedRequestAfterResetIsSwallowed) {
  using State = ElementNamePanel::State;
  EXPECT_FLOAT_EQ(panel->alpha(), 0) << "starts transparent";
  // A request without an element or without a label is refused even when forced. Neither uses up
  // the swallowed request: the unforced "Coral" that follows is still turned down and leaves the
  // state OFF, and only its repetition starts the fade.
  EXPECT_FALSE(panel->Show(nullptr, true));
  EXPECT_FALSE(panel->Show(std::make_shared<CreateElementPlonketColor>(), true)) << "no label";
  EXPECT_FALSE(panel->Show(Labelled("Coral"), false));
  EXPECT_EQ(panel->CurrentState(), State::OFF);
  EXPECT_TRUE(panel->Show(Labelled("Coral"), false));
  EXPECT_EQ(panel->CurrentState(), State::FADE_IN);
  EXPECT_EQ(panel->Text->Content(), "Coral");
  // Labelled makes a new element on each call, so the repeat is recognised by its name and not by
  // the object.
  EXPECT_FALSE(panel->Show(Labelled("Coral"), false)) << "the name already shown";
  panel->Reset();
  EXPECT_FALSE(panel->IsActive());
  EXPECT_TRUE(panel->Show(Labelled("Mint"), true)) << "a forced request always shows";
  EXPECT_TRUE(panel->IsActive());
}

TEST_F(ElementNamePanelTest, FadesInWaitsAndFadesOutOnTime) {
  using State = ElementNamePanel::State;
  // Forced, since an unforced first request would be swallowed and nothing would fade.
  panel->Show(Labelled("Coral"), true);
  // Frames of 1/64 s: the fade-in ends at 7/64 s, the wait 71 frames later, the fade-out after 13 more.
  struct Sample {
    double at;
    State state;
    float alpha;
  };
  // The fade-in takes 0.1 s, so 4/64 s gives 0.0625 / 0.1 = 0.625, and its 6.4 frames end on the
  // 7th. Six frames into the 0.2 s fade-out the alpha is 1 - 0.09375 / 0.2 = 0.53125; its 12.8
  // frames end on the 13th.
  const Sample samples[] = {{4.0 / 64, State::FADE_IN, 0.625F},
                            {0.25, State::WAIT, 1},
                            {1.1875, State::WAIT, 1},
                            {(78.0 + 6) / 64, State::FADE_OUT, 1 - 6.0F / 64 / 0.2F},
                            {(78.0 + 13) / 64, State::OFF, 0}};
  double passed = 0;
  for (const Sample& sample : samples) {
    // Sample times count from the Show call, so only the difference from the previous sample is
    // advanced.
    Advance(sample.at - passed);
    passed = sample.at;
    EXPECT_EQ(panel->CurrentState(), sample.state) << sample.at;
    EXPECT_NEAR(panel->alpha(), sample.alpha, 1e-4) << sample.at;
  }
  EXPECT_FALSE(panel->IsActive());
}

TEST_F(ElementNamePanelTest, ANewNameDuringTheFadeOutFadesInFromWhereItIs) {
  panel->Show(Labelled("Coral"), true);
  Advance((78.0 + 6) / 64);
  const float dimmed = panel->alpha();
  // Makes sure the fade-out is under way. At full alpha the expectation below would be 1 and prove
  // nothing about where the new fade starts.
  ASSERT_LT(dimmed, 0.8F);
  EXPECT_TRUE(panel->Show(Labelled("Mint"), true));
  Advance(2.0 / 64);
  // The rest of the way is spread over the full 0.1 s: from 0.53125, two frames cover 0.3125 of
  // the remaining 0.46875, giving about 0.678. A fade restarted from zero would stand at 0.3125.
  EXPECT_NEAR(panel->alpha(), dimmed + (1 - dimmed) * (2.0F / 64 / 0.1F), 1e-4);
}

/// A cover with a canvas group, fading in over 0.7 s and out over 0.2 s.
class HiderTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Object& root = Node("Cover", MakeCanvas().GetRectTransform(), false);
    root.AddComponent<Engine::CanvasGroup>();
    hider = &root.AddComponent<Hider>();
  }

  Hider* hider = nullptr;
};

TEST_F(HiderTest, HideFadesOutOverItsDurationOrAtOnce) {
  hider->Show();
  Advance(1);
  EXPECT_EQ(hider->CurrentState(), Hider::State::SHOW);
  hider->Hide(false);
  Advance(12.0 / 64);
  EXPECT_TRUE(hider->GetObject().ActiveSelf()) << "still fading at 0.1875 s";
  Advance(1.0 / 64);
  EXPECT_FALSE(hider->GetObject().ActiveSelf());
  EXPECT_EQ(hider->CurrentState(), Hider::State::HIDE);
  hider->Show();
  hider->Hide(true);
  EXPECT_FALSE(hider->GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(hider->Alpha(), 0);
}

TEST_F(HiderTest, DelayedShowOnAVisibleCoverDipsWaitsThenFadesIn) {
  hider->Show();
  Advance(1);
  ASSERT_FLOAT_EQ(hider->Alpha(), 1);
  hider->Show(0.5F);
  // Times count from the delayed Show. The cover first dips over 0.2 s, so 0.09375 s leaves
  // 0.53125, then stays at 0 until the delay of 0.5 s is over. The 0.7 s fade-in reaches about
  // 0.491 after another 0.34375 s and is complete at 1.2 s.
  const std::pair<double, float> alphaAt[] = {
      {0.09375, 1 - 0.09375F / 0.2F}, {0.25, 0}, {0.484375, 0}, {0.5 + 0.34375, 0.34375F / 0.7F}, {1.25, 1}};
  double passed = 0;
  for (auto [at, alpha] : alphaAt) {
    Advance(at - passed);
    passed = at;
    EXPECT_NEAR(hider->Alpha(), alpha, 1e-4) << at;
  }
  EXPECT_EQ(hider->CurrentState(), Hider::State::SHOW);
}

TEST_F(HiderTest, AShortDelayDipsWithinTheDelay) {
  hider->Show();
  Advance(1);
  // The delay is shorter than the 0.2 s fade-out, so the dip is squeezed into it: 3/64 s of 0.125
  // s is 0.375, leaving 0.625. After eight frames the delay is exactly used up, and the fade-in
  // begins from 0.
  hider->Show(0.125F);
  Advance(3.0 / 64);
  EXPECT_NEAR(hider->Alpha(), 1 - (3.0F / 64) / 0.125F, 1e-4);
  Advance(5.0 / 64);
  EXPECT_EQ(hider->CurrentState(), Hider::State::FADE_IN);
  EXPECT_FLOAT_EQ(hider->Alpha(), 0);
}

TEST_F(HiderTest, WithoutAFadeInTheCoverShowsAtOnce) {
  hider->FadeInDuration = 0;
  hider->Show();
  EXPECT_TRUE(hider->GetObject().ActiveSelf());
  EXPECT_EQ(hider->CurrentState(), Hider::State::SHOW);
  EXPECT_FLOAT_EQ(hider->Alpha(), 1);
}

}  // namespace
}  // namespace Tessary::Testing
