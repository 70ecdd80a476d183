// The swipe button and the nested scroll views through real fingers and the event system.
#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/controls_fixture.h"
#include "ui/legacy/button_swipe.h"
#include "ui/legacy/drag_event_transfer.h"

namespace {

using Engine::Vector2;

class LegacyDragInputTest : public Engine::Testing::ControlsTest {};

TEST_F(LegacyDragInputTest, SwipeAcrossTheButtonRaisesOnlyTheSwipeAndATapStillClicks) {
  Engine::Image& face = AddImage("Button", *canvas, {300, 80});
  auto& swipe = face.GetObject().AddComponent<Tessary::ButtonSwipe>();
  auto& button = face.GetObject().AddComponent<Engine::Button>();
  int ups = 0, downs = 0, clicks = 0;
  swipe.OnSwipeUp.AddListener([&] { ++ups; });
  swipe.OnSwipeDown.AddListener([&] { ++downs; });
  button.OnClick.AddListener([&] { ++clicks; });

  int finger = Touch({0, 0});
  // Mostly upwards, with a slight sideways drift of 10. The button is 80 high, so the finger
  // leaves it after 40 and the swipe must still count.
  DragTo(finger, {0, 0}, {10, 150});
  Lift(finger);
  EXPECT_EQ(ups, 1);

  finger = Touch({0, 0});
  DragTo(finger, {0, 0}, {-5, -160});
  Lift(finger);
  EXPECT_EQ(downs, 1);

  finger = Touch({0, 0});
  Lift(finger);
  // One click after three gestures shows that neither swipe clicked; the sum below shows that the
  // tap raised no swipe.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ups + downs, 2);
}

TEST_F(LegacyDragInputTest, StripInsideAPageTakesSidewaysDragsAndHandsOnTheOthers) {
  ScrollView page = MakeScrollView(/*vertical=*/true, {300, 900});
  Engine::Image& strip = AddImage("Strip", *page.Content, {300, 120});
  strip.GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0, 300});
  auto& transfer = strip.GetObject().AddComponent<Tessary::DragEventTransfer>();
  auto& stripScroll = strip.GetObject().AddComponent<Engine::ScrollRect>();
  // 900 wide in a strip of 300 and pinned to its left edge, so the swatches start at x = 0 and
  // have 600 to slide to the left.
  Engine::RectTransform& swatches = MakeRect("Swatches", strip.GetTransform(), {900, 120});
  swatches.SetAnchors({0, 0.5F}, {0, 0.5F});
  swatches.SetPivot({0, 0.5F});
  swatches.SetAnchoredPosition({0, 0});
  stripScroll.SetContent(&swatches);
  stripScroll.SetVertical(false);
  // Without inertia nothing glides on after the finger lifts, so the positions read afterwards
  // come from the drag alone.
  stripScroll.SetInertia(false);
  page.Scroll->SetInertia(false);
  transfer.dragTransferObject = &page.Scroll->GetObject();
  Step();

  // The page's content hangs from the view's top edge, so its centre lies 300 below the view's: the strip sits at
  // the view's centre.
  const Vector2 onStrip{0, 0};
  int finger = Touch(onStrip);
  DragTo(finger, onStrip, onStrip + Vector2(0, 100));
  Lift(finger);
  // The finger went 100 up; asking for just over 50 leaves room for the distance a drag needs
  // before it starts.
  EXPECT_GT(page.Content->AnchoredPosition().y, 50) << "the page moved up";
  EXPECT_EQ(swatches.AnchoredPosition().x, 0) << "the strip stayed";

  const float pageAt = page.Content->AnchoredPosition().y;
  // The strip moved along with the page, so the second touch has to follow it upwards to land on
  // it.
  const Vector2 stripNow = onStrip + Vector2(0, pageAt);
  finger = Touch(stripNow);
  DragTo(finger, stripNow, stripNow + Vector2(-150, 0));
  Lift(finger);
  EXPECT_LT(swatches.AnchoredPosition().x, -100) << "the strip slid";
  EXPECT_FLOAT_EQ(page.Content->AnchoredPosition().y, pageAt) << "the page stayed";
}

}  // namespace
