/*
 * Loads the shipped button and progress bar templates for painting by numbers and drives them
 * through their public calls. The fixture registers the component types and sets the content root
 * first, then each test reads a template under the shared canvas and checks what its image and
 * text children show. The button's ring counts down the share still to paint, while the bar counts
 * up the share done. Setting progress gives a target that later frames ease toward, and forcing it
 * takes effect without a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/catalogue/create_element_color_group.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_reader.h"
#include "engine/scene/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/source_tree.h"
#include "tools/registry/every_component.h"
#include "ui/create/indexed_color_button.h"
#include "ui/create/indexed_coloring_progress_bar.h"
#include "ui/palette/palette_fixture.h"

namespace Tessary::Testing {
namespace {

using Engine::Color;

/// The shipped button and bar templates under a canvas.
class IndexedWidgetsTest : public PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    RegisterEveryComponent(Engine::TypeRegistry::Instance());
    Engine::Assets::SetRoot(Testing::SourceTree() / "content");
    canvas = &MakeScaledCanvas().GetRectTransform();
  }

  // The group must be attached before Initialize, which throws for a colour without one, and
  // before the colour is moved away. The fixture keeps its own share of each group, so the group
  // lives as long as the test whatever kind of link the colour holds.
  IndexedColorButton& MakeButton(int index, std::shared_ptr<CreateElementPlonketColor> color) {
    auto& button = *Engine::SceneReader::ReadTemplate("templates/create/indexed_color_button", canvas)
                        .GetComponent<IndexedColorButton>();
    auto group = Group("group", 0);
    color->group = group;
    groups.push_back(group);
    button.Initialize(index, std::move(color));
    return button;
  }

  Engine::RectTransform* canvas = nullptr;
  std::vector<std::shared_ptr<CreateElementColorGroup>> groups;
};

TEST_F(IndexedWidgetsTest, ButtonShowsItsColourAndANumberThatReadsOnIt) {
  struct Case {
    Color color;
    Color number;
  };
  const Case cases[] = {{{0.1F, 0.2F, 0.5F, 1}, Color::White()},  // grey 0.18: dark
                        {{0.9F, 0.8F, 0.3F, 1}, {0, 0, 0, 1}},    // grey 0.77: light
                        {{0.5F, 0.5F, 0.5F, 1}, {0, 0, 0, 1}}};   // grey 0.5 is light
  for (const Case& each : cases) {
    IndexedColorButton& button = MakeButton(3, Paint("clay", each.color, {1, 1, 1, 1}));
    // The index counts from zero but the name and the label count from one, so index 3 shows as 4.
    EXPECT_EQ(button.GetObject().Name(), "IndexedColorButton_4_clay");
    EXPECT_EQ(button.Number->Content(), "4");
    EXPECT_EQ(button.Number->Color(), each.number) << each.color.r;
    const Color swatch = button.Color->Color();
    EXPECT_FLOAT_EQ(swatch.a, 1) << "opaque whatever the colour's smoothness";
    EXPECT_EQ(button.Progress->Color().r, swatch.r) << "the ring takes the swatch's colour";
    EXPECT_FLOAT_EQ(button.Progress->FillAmount(), 1) << "all of the number is still to paint";
  }
}

TEST_F(IndexedWidgetsTest, ButtonWithoutAColourGroupIsReportedAndRefused) {
  auto& button = *Engine::SceneReader::ReadTemplate("templates/create/indexed_color_button", canvas)
                      .GetComponent<IndexedColorButton>();
  // The expected message already holds the name IndexedColorButton_1_stray, so the object is
  // renamed and the error logged before the throw. The message gives the raw index 0, the name the
  // number 1.
  EXPECT_THROW(button.Initialize(0, Paint("stray", {1, 0, 0, 1}, {1, 1, 1, 1})), Engine::NullError);
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.back().find("Invalid color: 0 IndexedColorButton_1_stray. color [stray] group: []"),
            std::string::npos)
      << logged.back();
}

TEST_F(IndexedWidgetsTest, ButtonRingEasesTowardTheUnpaintedShare) {
  IndexedColorButton& button = MakeButton(0, Paint("moss", {0.3F, 0.5F, 0.2F, 1}, {1, 1, 1, 1}));
  button.SetProgress(0.75F);
  // The ring's target is one minus the progress: 1 - 0.75 = 0.25.
  EXPECT_FLOAT_EQ(button.TargetProgress, 0.25F);
  EXPECT_FLOAT_EQ(button.Progress->FillAmount(), 1) << "not at once";
  Advance(0.1);
  const float partway = button.Progress->FillAmount();
  EXPECT_LT(partway, 1);
  EXPECT_GT(partway, 0.25F);
  Advance(2);
  EXPECT_NEAR(button.Progress->FillAmount(), 0.25F, 1e-3F);
  button.ForceProgress(1);
  EXPECT_FLOAT_EQ(button.Progress->FillAmount(), 0) << "forced at once";

  button.Disable();
  EXPECT_FALSE(button.IsEnabled());
  EXPECT_TRUE(button.Done->ActiveSelf());
  EXPECT_FALSE(button.Number->GetObject().ActiveSelf());
  button.Enable();
  EXPECT_TRUE(button.IsEnabled());
  EXPECT_FALSE(button.Done->ActiveSelf());
}

TEST_F(IndexedWidgetsTest, BarEasesAndReadsWholePercentsTowardZero) {
  auto& bar = *Engine::SceneReader::ReadTemplate("templates/create/indexed_coloring_progress_bar", canvas)
                   .GetComponent<IndexedColoringProgressBar>();
  ASSERT_TRUE(bar.BarMask && bar.ProgressNumber) << "bound by name";
  // The percentage is cut off, not rounded, so 0.999 reads 99% and not 100%. The 0.29 row is
  // sensitive to precision: 0.29F * 100 rounds to 29 in float, but in double it is about
  // 28.9999992, which would be cut to 28.
  const std::pair<float, const char*> readings[] = {{0, "0%"}, {0.29F, "29%"}, {0.999F, "99%"}, {1, "100%"}};
  for (auto [value, text] : readings) {
    bar.ForceProgress(value);
    EXPECT_EQ(bar.ProgressNumber->Content(), text) << value;
  }
  bar.ForceProgress(0);
  bar.SetProgress(0.6F);
  Frame();
  EXPECT_GT(bar.CurrentValue(), 0);
  EXPECT_LT(bar.CurrentValue(), 0.6F);
  Advance(3);
  EXPECT_NEAR(bar.CurrentValue(), 0.6F, 1e-3F);
  // Stricter than the tolerance above: a bar that stopped at 0.5995 would pass that check yet read
  // 59%, so the easing has to arrive at its target.
  EXPECT_EQ(bar.ProgressNumber->Content(), "60%");
}

}  // namespace
}  // namespace Tessary::Testing
