/*
 * Scrolls a vertical list by finger, by code and by wheel, and reads back the content's offset and
 * the scroll velocity. The content's offset is 0 at the top of the list and grows as the list
 * moves up to show what is further down. Motion after a release happens inside Step, so the tests
 * run frames until the view has settled.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "controls_fixture.h"
#include "engine/core/screen.h"

namespace Engine::Testing {
namespace {

using ScrollRectTest = ControlsTest;

TEST_F(ScrollRectTest, InertiaSlowsDownAndStops) {
  const ScrollView view = MakeScrollView(true, {300, 3000});
  // The offset can run from 0 to 3000 - 300 = 2700. Starting at 1000 keeps the coasting clear of
  // both edges, so inertia alone is measured.
  view.Content->SetAnchoredPosition({0, 1000});
  Step();
  const int finger = Touch({0, -100});
  // 180 units in six frames is 30 a frame, about 1800 a second, well above the 300 asserted below.
  DragTo(finger, {0, -100}, {0, 80});
  Lift(finger);
  const float released = view.Content->AnchoredPosition().y;
  float speed = view.Scroll->Velocity().y;
  ASSERT_GT(speed, 300);
  int frames = 0;
  // The cap of 600 frames, ten seconds, turns a velocity that does not reach zero into a failure
  // instead of a hang.
  while (view.Scroll->Velocity().y > 0 && frames < 600) {
    Step();
    EXPECT_LE(view.Scroll->Velocity().y, speed);
    speed = view.Scroll->Velocity().y;
    ++frames;
  }
  EXPECT_EQ(view.Scroll->Velocity(), Vector2(0));
  EXPECT_GT(frames, 30);
  const float stopped = view.Content->AnchoredPosition().y;
  EXPECT_GT(stopped, released + 50);
  Step();
  EXPECT_EQ(view.Content->AnchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, ContentPulledPastItsEdgeResistsThenSpringsBack) {
  const ScrollView view = MakeScrollView(true, {300, 900});
  const int finger = Touch({0, 0});
  // The list is already at its top, so the whole pull goes past the edge: the content must follow,
  // but by less than the finger's 200.
  DragTo(finger, {0, 0}, {0, -200});
  const float pulled = view.Content->AnchoredPosition().y;
  EXPECT_LT(pulled, -20);
  EXPECT_GT(pulled, -150);
  Lift(finger);
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_NEAR(view.Content->AnchoredPosition().y, 0, 0.5F);
  EXPECT_EQ(view.Scroll->Velocity(), Vector2(0));
}

TEST_F(ScrollRectTest, NormalizedPositionRunsFromBottomToTop) {
  const ScrollView view = MakeScrollView(true, {300, 900});
  std::vector<Vector2> heard;
  view.Scroll->OnValueChanged.AddListener([&](Vector2 position) { heard.push_back(position); });
  Step();
  EXPECT_FLOAT_EQ(view.Scroll->VerticalNormalizedPosition(), 1);
  // The range is 900 - 300 = 600 and the offset is (1 - normalized) * 600, so 0.25 gives 450.
  const std::pair<float, float> normalizedToOffset[] = {{0, 600}, {0.25F, 450}, {1, 0}};
  for (auto [normalized, offset] : normalizedToOffset) {
    view.Scroll->SetVerticalNormalizedPosition(normalized);
    EXPECT_FLOAT_EQ(view.Content->AnchoredPosition().y, offset) << normalized;
    EXPECT_FLOAT_EQ(view.Scroll->VerticalNormalizedPosition(), normalized);
    Step();
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back().y, normalized);
  }
}

TEST_F(ScrollRectTest, WheelScrollsAListAndPinchesTheViewAboutThePointer) {
  Screen::SetGameSize(540, 960);
  Screen::SetDrawableSize(540, 960);
  const ScrollView view = MakeScrollView(true, {300, 900});
  view.Scroll->SetMovementType(ScrollMovement::Clamped);
  const auto wheel = [](Vector2 screen, float notches) {
    Platform::Event event{.Kind = Platform::EventKind::Wheel, .Wheel = {0, notches}};
    // The event measures y from the top and screen points from the bottom, hence the flip.
    event.DrawablePosition = {screen.x, 960 - screen.y};
    Input::Feed(event);
    Step();
  };
  // Towards the user: the list shows what is further down.
  wheel(OnScreen({0, 0}), -2);
  // Two notches move the list by 40, so 20 a notch; the five notches back would be 100 and are
  // clamped at the top.
  EXPECT_FLOAT_EQ(view.Content->AnchoredPosition().y, 40);
  EXPECT_FLOAT_EQ(Input::Gesture().Pinch, 1);
  wheel(OnScreen({0, 0}), 5);
  EXPECT_FLOAT_EQ(view.Content->AnchoredPosition().y, 0);

  // This point is (-230, 420) on the canvas, outside the viewport, so the notch becomes a pinch
  // and the list stays put.
  wheel({40, 900}, 1);
  EXPECT_FLOAT_EQ(Input::Gesture().Pinch, 1.1F);
  EXPECT_EQ(Input::Gesture().Center, Vector2(40, 900));
  EXPECT_FLOAT_EQ(view.Content->AnchoredPosition().y, 0);
}

}  // namespace
}  // namespace Engine::Testing
