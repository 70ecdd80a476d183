/*
 * Tests the components that adapt a layout to the shape of the screen or the height of a parent,
 * and those that colour images from a palette. The ratio tests set a screen size, build a node and
 * read its scale, size or animator triggers once the component is active. The height tests change
 * the parent and run a frame to see the children follow. The palette tests call Refresh directly
 * and look at the image colours.
 */
#include "ui/layout/ratio_fixes.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_assets.h"
#include "engine/render/components/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_shape.h"
#include "support/fake_ad_network.h"
#include "ui/layout/children_by_height.h"
#include "ui/layout/ui_color_refs.h"
#include "ui/legacy/ui_palette.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

using Engine::Object;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

/// A main camera, so that the screen ratio is the game screen's.
class RatioTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Object::Create("Main Camera").AddComponent<Engine::Camera>();
  }
};

TEST_F(RatioTest, SimpleFixShrinksOnlyScreensWiderThanPointSix) {
  struct Case {
    int width, height;
    float scale;
  };
  // 0.5625, exactly 0.6, and 0.75 with the default factor 2: s = 1 - 0.15 * 2.
  const Case cases[] = {{540, 960, 1}, {600, 1000, 1}, {750, 1000, 0.7F}};
  for (const Case& each : cases) {
    SetScreen(each.width, each.height);
    // The node starts inactive so that its size and scale are in place before the component runs;
    // the component works from the values it finds on activation.
    Object& node = Node("Fixed", MakeCanvas().GetRectTransform(), false);
    auto& rect = static_cast<RectTransform&>(node.GetTransform());
    rect.SetSizeDelta({300, 80});
    rect.SetLocalScale({2, 1, 3});
    node.AddComponent<SimpleFixByRatio>();
    node.SetActive(true);
    EXPECT_NEAR(rect.LocalScale().x, 2 * each.scale, 1e-5) << each.width;
    EXPECT_NEAR(rect.LocalScale().y, each.scale, 1e-5) << each.width;
    EXPECT_FLOAT_EQ(rect.LocalScale().z, 3) << each.width;
    // The width grows by the inverse of the shrink: 300 / 0.7 is about 428.6, and times the new x
    // scale of 1.4 that is 600 again, as 300 * 2 was. The height is not compensated, so the node
    // does get lower.
    EXPECT_NEAR(rect.SizeDelta().x, 300 / each.scale, 1e-3) << "keeps its layout width";
    EXPECT_FLOAT_EQ(rect.SizeDelta().y, 80);
    Object::Destroy(node.GetTransform().Root()->GetObject());
    Frame();
  }
}

TEST_F(RatioTest, ScaleTabletAppliesAboveTwoThirdsExclusive) {
  const std::pair<int, float> widths[] = {{660, 1}, {750, 0.8F}};  // over a height of 1000
  for (auto [width, scale] : widths) {
    SetScreen(width, 1000);
    Object& node = Object::Create("Logo");
    node.GetTransform().SetLocalScale({2, 2, 2});
    // The scale is applied as soon as the component is added, without a frame, so the node's own
    // scale has to be set first.
    auto& tablet = node.AddComponent<ScaleTablet>();
    EXPECT_NEAR(node.GetTransform().LocalScale().x, 2 * scale, 1e-5) << width;
    tablet.SetEnabled(false);
    tablet.SetEnabled(true);
    // Enabling again starts from the remembered scale of 2 and gives 1.6; multiplying the current
    // scale once more would give 1.28.
    EXPECT_NEAR(node.GetTransform().LocalScale().y, 2 * scale, 1e-5) << "from the first scale, not compounded";
    Object::Destroy(node);
  }
}

TEST_F(RatioTest, RatioAnimatorFiresTheHighestRatioBelowTheScreens) {
  Engine::AnimatorController controller;
  for (const char* name : {"Narrow", "Wide", "Tall"})
    controller.Parameters.push_back({.Name = name, .Type = Engine::AnimatorParameterType::Trigger});
  // The controller has a single state and no transitions, so nothing consumes a fired trigger and
  // GetBool can still read it afterwards.
  controller.States.push_back({.Name = "Rest"});
  Engine::AnimationAssets::Add("test/ratio.json", controller);
  FakeAds fake;
  AdManager& ads = fake.Manager();
  struct Case {
    int width;
    const char* fired;
  };
  const Case cases[] = {{750, "Wide"}, {600, "Narrow"}, {400, nullptr}};  // ratios 0.75, 0.6, 0.4
  for (const Case& each : cases) {
    SetScreen(each.width, 1000);
    Object& node = Object::Create("Header");
    // Kept inactive until the controller and the thresholds are set, because the trigger is fired
    // on activation.
    node.SetActive(false);
    node.AddComponent<Engine::Animator>().SetController("test/ratio.json");
    // A screen of 0.75 is above 0.5 and 0.7 but not 0.9, so the 0.7 entry wins; 0.6 passes 0.5
    // alone, and 0.4 passes none.
    node.AddComponent<RatioFixWithAnimator>().states = {{0.5F, "Narrow"}, {0.7F, "Wide"}, {0.9F, "Tall"}};
    node.SetActive(true);
    auto* animator = node.GetComponent<Engine::Animator>();
    // In the row without a trigger the null pointer ends the condition before the string
    // comparison, so false is expected for each name.
    for (const char* trigger : {"Narrow", "Wide", "Tall"})
      EXPECT_EQ(animator->GetBool(trigger), each.fired && std::string(trigger) == each.fired) << each.width;
    EXPECT_EQ(ads.LastBannerUpdateTime(), -100) << "the banner is looked at again";
    Object::Destroy(node);
  }
  // The controller sits in a shared asset table, so it is removed for the tests that follow.
  Engine::AnimationAssets::Clear();
}

TEST_F(ScreenTest, ChildrenFollowTheParentsHeightWhenItChanges) {
  RectTransform& row = MakeRect("Row", MakeCanvas().GetRectTransform(), {400, 120});
  RectTransform& scaled = MakeRect("Scaled", row, {80, 60});
  row.GetObject().AddComponent<ScaleChildrenByHeight>();
  RectTransform& strip = MakeRect("Strip", MakeCanvas("Other").GetRectTransform(), {400, 120});
  RectTransform& square = MakeRect("Square", strip, {30, 50});
  auto& resize = strip.GetObject().AddComponent<ResizeChildrenByHeight>();
  Frame();
  // The scale is the parent's height over the child's own height, 120 / 60 = 2, whereas the
  // resized child becomes a square with the parent's height as its side.
  EXPECT_EQ(scaled.LocalScale(), Vector3(2, 2, 1));
  EXPECT_EQ(square.Rect().Size(), Vector2(120, 120));
  // A new limit does not count as a change by itself; it takes effect when the parent's height
  // next differs.
  resize.maxSize = 100;
  Frame();
  EXPECT_EQ(square.Rect().Size(), Vector2(120, 120)) << "nothing while the parent stays as it was";
  strip.SetSizeDelta({400, 140});
  row.SetSizeDelta({400, 180});
  Frame();
  // The height of 140 is now capped at 100. The scaled child gets 180 / 60 = 3, measured on its
  // unscaled height; using its displayed height of 120 would give 1.5.
  EXPECT_EQ(square.Rect().Size(), Vector2(100, 100));
  EXPECT_EQ(scaled.LocalScale(), Vector3(3, 3, 1));
}

TEST_F(ScreenTest, PaletteGivesUniqueIdsAndColoursItsReferences) {
  Object& root = MakeCanvas().GetObject();
  auto& palette = root.AddComponent<UIPalette>();
  const Engine::Color sand{0.9F, 0.8F, 0.7F, 1}, berry{0.6F, 0.1F, 0.3F, 1};
  // One entry without an id and two that share one: the first is given a default id, and the later
  // duplicate gets an underscore in front while the earlier keeps its id.
  palette.colors = {{"", berry}, {"a", sand}, {"a", berry}};
  Object& panel = Node("Panel", root.GetTransform());
  auto& face = panel.AddComponent<Engine::Image>();
  panel.AddComponent<UIColorRef>().color = "a";
  // No entry has this id until Refresh renames the duplicate, so the ids must be settled before
  // the references are coloured.
  panel.AddComponent<UIEffectColorRef>().effectColor = "_a";
  Object& shadow = Node("Shadow", panel.GetTransform());
  auto& shade = shadow.AddComponent<Engine::Image>();
  shadow.AddComponent<Engine::RoundedShape>().ShadowBlur = 8;
  auto& other = Node("Label", panel.GetTransform()).AddComponent<Engine::Image>();
  Object& missing = Node("Missing", root.GetTransform());
  auto& untouched = missing.AddComponent<Engine::Image>();
  missing.AddComponent<UIColorRef>().color = "b";

  palette.Refresh();
  EXPECT_EQ(palette.colors[0].id, "mycolor");
  EXPECT_EQ(palette.colors[2].id, "_a");
  // The ids come back sorted by character code, in which the underscore precedes the small
  // letters.
  EXPECT_EQ(UIPalette::GetColorIDs(), (std::vector<std::string>{"_a", "a", "mycolor"}));
  EXPECT_EQ(face.Color(), sand);
  EXPECT_EQ(shade.Color(), berry) << "shadows take the effect colour";
  EXPECT_EQ(other.Color(), Engine::Color::White()) << "a child that is no shadow";
  EXPECT_EQ(untouched.Color(), Engine::Color::White()) << "an id the palette lacks";
}

TEST_F(ScreenTest, ColourReferencesWaitForAPalette) {
  Object& node = Node("Panel", MakeCanvas().GetRectTransform());
  auto& image = node.AddComponent<Engine::Image>();
  node.AddComponent<UIColorRef>().color = "mycolor";
  node.GetComponent<UIColorRef>()->Refresh();
  EXPECT_EQ(image.Color(), Engine::Color::White());
}

}  // namespace
}  // namespace Tessary::Testing
