#include "ads/cross_promotion/finger_tweener.h"

#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"

namespace {

/// A tweener under the canvas with its finger image; the two pictures differ only in their rectangles.
struct FingerTweenerTest : Engine::Testing::UiTest {
  void SetUp() override {
    UiTest::SetUp();
    Engine::RectTransform& canvas = MakeCanvas().GetRectTransform();
    Engine::RectTransform& overlay = MakeRect("Overlay", canvas, {540, 960});
    finger = &MakeRect("Finger", overlay, {80, 100}).GetObject().AddComponent<Engine::Image>();
    finger->SetColor({1, 1, 1, 0});
    tweener = &overlay.GetObject().AddComponent<FingerTweener>();
    tweener->fingerDown.Rect = {0, 0, 2, 2};
    tweener->fingerNormal.Rect = {0, 0, 1, 1};
  }

  /// Frames of 1/64 s until `seconds` have passed.
  static void Advance(double seconds) {
    for (double passed = 0; passed < seconds - 1e-9; passed += 1.0 / 64) Frame(1.0 / 64);
  }
  bool Pressed() const { return finger->Sprite().Rect.width == 2; }
  float Alpha() const { return finger->Color().a; }

  Engine::Image* finger = nullptr;
  FingerTweener* tweener = nullptr;
};

TEST_F(FingerTweenerTest, TapFadesInPressesLiftsAndFadesOutAtThePoint) {
  EXPECT_EQ(FingerTweener::Instance(), tweener);
  tweener->Tap({120, -40}, false);
  EXPECT_TRUE(tweener->tweening);
  EXPECT_TRUE(finger->GetObject().ActiveSelf());
  EXPECT_EQ(Engine::Vector2(tweener->GetTransform().LocalPosition()), Engine::Vector2(120, -40));

  // The fade, the frame in which it ends and the frame the press waits.
  Advance(0.25 + 3.0 / 64);
  EXPECT_FLOAT_EQ(Alpha(), 1);
  EXPECT_TRUE(Pressed());
  Advance(0.2);
  EXPECT_FALSE(Pressed());
  Advance(0.4 + 1.0 / 64);
  EXPECT_LT(Alpha(), 1);
  Advance(0.25 + 2.0 / 64);
  EXPECT_FLOAT_EQ(Alpha(), 0);
  Advance(1);
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(FingerTweenerTest, ALoopingTapRepeatsUntilHidden) {
  tweener->Tap({0, 0}, true);
  // One round is 0.25 + a frame + 0.2 + 0.4 + 0.25 seconds; the second has faded in again by 1.5 s.
  Advance(1.5);
  EXPECT_FLOAT_EQ(Alpha(), 1);

  tweener->Hide();
  EXPECT_FALSE(tweener->tweening);
  EXPECT_FALSE(finger->GetObject().ActiveSelf());
  Advance(3);
  EXPECT_FALSE(finger->GetObject().ActiveSelf());
  EXPECT_EQ(Engine::TweenSystem::Main().Count(), 0);
}

TEST_F(FingerTweenerTest, SwipeDragsThePressedFingerToTheEnd) {
  tweener->Swipe({-100, 0}, {100, 50}, false);
  Advance(0.25 + 2.0 / 64);
  EXPECT_TRUE(Pressed());
  Advance(0.35);
  const float halfway = tweener->GetTransform().LocalPosition().x;
  EXPECT_GT(halfway, -100);
  EXPECT_LT(halfway, 100);
  Advance(0.35 + 2.0 / 64);
  EXPECT_EQ(Engine::Vector2(tweener->GetTransform().LocalPosition()), Engine::Vector2(100, 50));
  EXPECT_FALSE(Pressed());
  Advance(0.5);
  EXPECT_FLOAT_EQ(Alpha(), 0);
}

}  // namespace
