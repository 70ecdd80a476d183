/*
 * Runs the magnifier through OFF, GROW, IDLE, HIDE and back, advancing time by fixed amounts and
 * comparing its size with a sine or cosine curve. The test is one continuous story: each check
 * relies on the state and the elapsed time that the steps before it left, so a step cannot be
 * moved or dropped alone.
 */
#include "painting/capture/capture_viewer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/catalogue/create_element_plonket_color.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "painting/painting_fixture.h"
#include "ui/palette/create_element_button.h"
#include "ui/shell/plonket_ui.h"

namespace Tessary {
namespace {

using State = CaptureViewer::State;

class CaptureViewerTest : public Testing::PaintingTest {
 protected:
  void SetUp() override {
    PaintingTest::SetUp();
    Engine::Object& object = Engine::Object::Create("Magnifier", nullptr, true);
    // Button and viewer share one object; the colour handed to `Show` turns up on this button.
    button = &object.AddComponent<CreateElementButton>();
    viewer = &object.AddComponent<CaptureViewer>();
    color = std::make_shared<CreateElementPlonketColor>();
  }
  // The size may differ by a thousandth, since it comes from summed frame times and a sine.
  void Expect(State state, float scale, const char* when) {
    EXPECT_EQ(viewer->CurrentState(), state) << when;
    EXPECT_NEAR(viewer->Scale(), scale, 1e-3F) << when;
    if (state != State::OFF) EXPECT_TRUE(viewer->GetObject().ActiveSelf()) << when;
  }

  CreateElementButton* button = nullptr;
  CaptureViewer* viewer = nullptr;
  std::shared_ptr<CreateElementPlonketColor> color;
};

TEST_F(CaptureViewerTest, GrowsFollowsShrinksAndGrowsAgainFromWhereItWas) {
  Expect(State::OFF, 0, "made");
  viewer->Hide();
  Expect(State::OFF, 0, "hidden while off");

  PlonketUI::canvasScaleFactor = 2;
  // With a canvas scale factor of 2, (100, 50) becomes (200, 100).
  viewer->Show(color, {100, 50});
  EXPECT_EQ(button->PlonketColor(), color);
  EXPECT_EQ(dynamic_cast<Engine::RectTransform&>(viewer->GetTransform()).AnchoredPosition(), Engine::Vector2(200, 100))
      << "canvas units";
  Run(0.15);
  // Growing takes 0.3 s, so after 0.15 s the size is 3 * sin(45°), about 2.12, already past the
  // linear 1.5.
  Expect(State::GROW, 3 * std::sin(0.5F * 3.14159265F / 2), "half grown, easing out");
  Run(0.15);
  Expect(State::IDLE, 3, "grown");
  viewer->Show(color, {10, 10});
  Expect(State::IDLE, 3, "shown again while shown");

  viewer->Hide();
  // Hiding takes only 0.1 s, so this is its halfway point, again at about 2.12.
  Run(0.05);
  const float halfHidden = 3 * std::cos(0.5F * 3.14159265F / 2);
  Expect(State::HIDE, halfHidden, "half hidden, easing in");
  viewer->Show(color, {10, 10});
  EXPECT_EQ(viewer->CurrentState(), State::GROW);
  EXPECT_NEAR(viewer->FromSize(), halfHidden, 1e-3F) << "grows from its present size, not from 0";
  // Growth must finish first, so that the next hide starts from the full size.
  Run(0.3);
  viewer->Hide();
  Run(0.1);
  Expect(State::OFF, 0, "hidden");
  EXPECT_FALSE(viewer->GetObject().ActiveSelf()) << "off puts the widget away";
}

}  // namespace
}  // namespace Tessary
