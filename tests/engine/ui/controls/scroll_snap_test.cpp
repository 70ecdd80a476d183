/*
 * Checks that a horizontal list comes to rest with an element in the middle of its viewport and
 * reports that element's index. The row gets its real width and the snap its first position from
 * the layout pass, so nothing is announced until a frame has run. Indices are collected in `heard`
 * in the order they arrive, which lets the tests check both when an announcement comes and that it
 * is not repeated.
 */
#include "engine/ui/controls/scroll_snap.h"

#include <gmock/gmock.h>

#include <vector>

#include "controls_fixture.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/linear_layout_group.h"

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Five 100-wide elements in a row, with 100 of padding at each end so that every one can reach the middle of the
/// 300-wide viewport: element i is centred when the content sits at -100 i.
struct ScrollSnapTest : ControlsTest {
  void SetUp() override {
    ControlsTest::SetUp();
    view = MakeScrollView(false, {10, 100});
    auto& row = view.Content->GetObject().AddComponent<HorizontalLayoutGroup>();
    row.SetPadding({.Left = 100, .Right = 100});
    // Elements keep their own width of 100, on which the step of -100 an index rests.
    row.SetControlChildWidth(false);
    row.SetChildForceExpandWidth(false);
    // The fitter replaces the width of 10 given above with 100 + 5 * 100 + 100 = 700.
    view.Content->GetObject().AddComponent<ContentSizeFitter>().SetHorizontalFit(ContentSizeFitter::Fit::PreferredSize);
    for (int i = 0; i < 5; ++i) AddImage("Element", *view.Content, {100, 100});
    snap = &view.Scroll->GetObject().AddComponent<ScrollSnap>();
    snap->SetStartIndex(2);
    snap->OnElementCentered.AddListener([this](int index) { heard.push_back(index); });
  }
  float Offset() const { return view.Content->AnchoredPosition().x; }

  ScrollView view{};
  ScrollSnap* snap = nullptr;
  std::vector<int> heard;
};

TEST_F(ScrollSnapTest, AnnouncesOnFirstLayoutInstantScrollAndEveryOpening) {
  EXPECT_THAT(heard, IsEmpty());
  Step();
  EXPECT_THAT(heard, ElementsAre(2));
  EXPECT_FLOAT_EQ(Offset(), -200);

  // An instant scroll moves the content and announces within the call, with no frame in between.
  snap->ScrollTo(4, true);
  EXPECT_THAT(heard, ElementsAre(2, 4));
  EXPECT_FLOAT_EQ(Offset(), -400);

  view.Scroll->GetObject().SetActive(false);
  Step();
  // Activation alone is silent; the announcement comes with the next frame, even though the index
  // is still 4.
  view.Scroll->GetObject().SetActive(true);
  EXPECT_THAT(heard, ElementsAre(2, 4));
  Step();
  EXPECT_THAT(heard, ElementsAre(2, 4, 4));
  EXPECT_FLOAT_EQ(Offset(), -400);

  snap->SetEnabled(false);
  snap->SetEnabled(true);
  Step();
  EXPECT_THAT(heard, ElementsAre(2, 4, 4, 4));
}

TEST_F(ScrollSnapTest, ScrollToBeforeTheLayoutOfAReopenedListWins) {
  Step();
  snap->ScrollTo(4, true);
  view.Scroll->GetObject().SetActive(false);
  view.Scroll->GetObject().SetActive(true);
  // The list has not been laid out since it reopened. The new target must replace the remembered
  // 4, which is not announced again.
  snap->ScrollTo(1, true);
  Step();
  EXPECT_THAT(heard, ElementsAre(2, 4, 1));
  EXPECT_FLOAT_EQ(Offset(), -100);
  EXPECT_EQ(snap->CenteredIndex(), 1);
}

TEST_F(ScrollSnapTest, SettlesOnTheNearestElementAfterADragAndAnnouncesIt) {
  Step();
  heard.clear();
  // Slowly enough that nothing coasts: the content ends 120 to the right of element 2's place.
  const int finger = Touch({0, 0});
  // The content ends near -80, which is 20 from element 1's place at -100 and 80 from element 0's
  // at 0, so it settles on 1.
  DragTo(finger, {0, 0}, {130, 0}, 40);
  Lift(finger);
  EXPECT_THAT(heard, IsEmpty());
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_THAT(heard, ElementsAre(1));
  EXPECT_FLOAT_EQ(Offset(), -100);

  // A gradual scroll is announced on arrival, so one frame later nothing new is heard.
  snap->ScrollTo(3, false);
  Step();
  EXPECT_THAT(heard, ElementsAre(1));
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_THAT(heard, ElementsAre(1, 3));
  EXPECT_FLOAT_EQ(Offset(), -300);
}

}  // namespace
}  // namespace Engine::Testing
