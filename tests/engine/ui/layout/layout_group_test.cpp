/*
 * Builds small trees of rectangles under the fixture's canvas, runs a layout pass over them and
 * compares where the children end up, as edges measured from the parent's top-left corner.
 * Components and their settings go on first, and the pass reads them; a change made afterwards
 * shows only once another pass has run. The tests that loop over cases with a new group each time
 * destroy that group and run a frame before the next one, since all of them share one canvas.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout_group.h"
#include "layout_fixture.h"

namespace Engine::Testing {
namespace {

// The padding leaves 370 x 80 for content of 170 x 30, so 200 x 50 is spare and the alignment
// decides where it goes. UpperLeft puts all of it after the children, MiddleCenter puts half
// before them (10 + 100 = 110, 5 + 25 = 30), and LowerRight puts all of it before them (10 + 200 =
// 210, 5 + 50 = 55).
TEST_F(LayoutTest, HorizontalGroupPlacesByPaddingSpacingAndAlignment) {
  struct Case {
    ChildAlignment alignment;
    float firstLeft, top;
  };
  // 400 x 100 with padding 10 left, 20 right, 5 top, 15 bottom; three 50 x 30 children 10 apart need 170 x 30.
  const Case cases[] = {{ChildAlignment::UpperLeft, 10, 5},
                        {ChildAlignment::MiddleCenter, 110, 30},
                        {ChildAlignment::LowerRight, 210, 55}};
  for (const Case& test : cases) {
    RectTransform& row = MakeRect("Row", *canvas, {400, 100});
    auto& group = row.GetObject().AddComponent<HorizontalLayoutGroup>();
    group.SetPadding({.Left = 10, .Right = 20, .Top = 5, .Bottom = 15});
    group.SetSpacing(10);
    group.SetChildAlignment(test.alignment);
    // With size control and forced expansion off on both axes the children keep their 50 x 30,
    // which leaves spare room for the alignment to hand out.
    group.SetControlChildWidth(false);
    group.SetControlChildHeight(false);
    group.SetChildForceExpandWidth(false);
    group.SetChildForceExpandHeight(false);
    RectTransform* children[3];
    for (auto*& child : children) child = &MakeRect("Child", row, {50, 30});
    LayoutRebuilder::RebuildDirty();
    for (int i = 0; i < 3; ++i) {
      // One step is a child's width plus the spacing, 50 + 10.
      const float left = test.firstLeft + 60.0F * i;
      EXPECT_EQ(EdgesInParent(*children[i]), (Edges{left, left + 50, test.top, test.top + 30}))
          << EnumName(test.alignment) << " child " << i;
    }
    Object::Destroy(row.GetObject());
    Frame();
  }
}

// At 40 there is room for the minimums alone. At 70 the 30 above the minimums covers half of the
// 60 both want to reach their preference, so each gets 20 + 15 = 35. At 100 both have their 50,
// and at 300 the remaining 200 goes to the flexible child, 50 + 200 = 250.
TEST_F(LayoutTest, ChildrenGetMinimumThenPreferredThenFlexibleRoom) {
  struct Case {
    float width;
    float first, second;
  };
  // Both ask 20 at least and 50 by preference; only the second is flexible. A third child is left out.
  const Case cases[] = {{40, 20, 20}, {70, 35, 35}, {100, 50, 50}, {300, 50, 250}};
  RectTransform& row = MakeRect("Row", *canvas, {0, 40});
  auto& group = row.GetObject().AddComponent<HorizontalLayoutGroup>();
  // Forced expansion would bring the first child into the sharing at 300; without it flexible
  // width alone decides.
  group.SetChildForceExpandWidth(false);
  RectTransform* children[3];
  for (auto*& child : children) {
    child = &MakeRect("Child", row);
    auto& element = child->GetObject().AddComponent<LayoutElement>();
    element.SetMinWidth(20);
    element.SetPreferredWidth(50);
  }
  children[1]->GetObject().GetComponent<LayoutElement>()->SetFlexibleWidth(1);
  children[2]->GetObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  for (const Case& test : cases) {
    // The same row and children serve all the widths, so each pass also has to replace the sizes
    // left by the one before.
    row.SetSizeDelta({test.width, 40});
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(EdgesInParent(*children[0]), (Edges{0, test.first, 0, 40})) << test.width;
    EXPECT_EQ(EdgesInParent(*children[1]), (Edges{test.first, test.first + test.second, 0, 40})) << test.width;
  }
  // The ignored child asks for the same widths as the others, yet it neither takes room from them
  // nor gets resized itself.
  EXPECT_EQ(children[2]->SizeDelta(), Vector2(100, 100));
}

// The middle child is 100 high at scale 0.5, so it shows as 50. Counted by scale it takes 110 to
// 160 and the third starts at 160 + 10 = 170. Counted without scale its slot is 110 to 210, it
// shows as 135 to 185 around the centre at 160, and the third starts at 210 + 10 = 220.
TEST_F(LayoutTest, VerticalGroupMakesRoomForChildScaleWhenAsked) {
  for (bool useScale : {false, true}) {
    RectTransform& column = MakeRect("Column", *canvas, {100, 400});
    auto& group = column.GetObject().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetControlChildHeight(false);
    group.SetChildForceExpandHeight(false);
    group.SetUseChildScaleHeight(useScale);
    RectTransform* children[3];
    for (auto*& child : children) child = &MakeRect("Child", column, {100, 100});
    children[1]->SetLocalScale({1, 0.5F, 1});
    // Lays out this column by direct call, where the other tests go through RebuildDirty.
    ForceRebuildLayoutImmediate(column);
    if (useScale) {
      EXPECT_EQ(EdgesInParent(*children[1]), (Edges{0, 100, 110, 160}));
      EXPECT_EQ(EdgesInParent(*children[2]).Top, 170);
    } else {
      // Unscaled room, the half-height child shrinking about its centre.
      EXPECT_EQ(EdgesInParent(*children[1]), (Edges{0, 100, 135, 185}));
      EXPECT_EQ(EdgesInParent(*children[2]).Top, 220);
    }
    Object::Destroy(column.GetObject());
    Frame();
  }
}

// The fourth child is the first to wrap when filling by rows: row two, column one, so its top is
// 10 + 50 + 10 = 70. From the lower right the same place counts from the opposite edges, giving
// right edge 330 and bottom 60. Filling by columns of two makes it the second cell of column two,
// with left edge 10 + 100 + 10 = 120.
TEST_F(LayoutTest, GridFillsFromItsStartCorner) {
  struct Case {
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    Edges fourth;
  };
  // 340 wide with padding 10 fits three 100 x 50 cells 10 apart; five children fill two rows (or columns).
  const Case cases[] = {
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {10, 110, 70, 120}},
      {GridLayoutGroup::Corner::LowerRight, GridLayoutGroup::Axis::Horizontal, {230, 330, 10, 60}},
      {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {120, 220, 70, 120}},
  };
  for (const Case& test : cases) {
    RectTransform& grid = MakeRect("Grid", *canvas, {340, 130});
    auto& group = grid.GetObject().AddComponent<GridLayoutGroup>();
    group.SetPadding({10, 10, 10, 10});
    group.SetCellSize({100, 50});
    group.SetSpacing({10, 10});
    group.SetStartCorner(test.corner);
    group.SetStartAxis(test.axis);
    RectTransform* fourth = nullptr;
    for (int i = 0; i < 5; ++i) {
      // The 7 x 7 is meant to be overwritten: the expected edges are those of a full 100 x 50
      // cell.
      RectTransform& child = MakeRect("Cell", grid, {7, 7});
      if (i == 3) fourth = &child;
    }
    LayoutRebuilder::RebuildDirty();
    EXPECT_EQ(EdgesInParent(*fourth), test.fourth) << EnumName(test.corner) << " " << EnumName(test.axis);
    Object::Destroy(grid.GetObject());
    Frame();
  }
}

// The first cell spans 10 to 110 across and 10 to 60 down, and the child filling it shows as 50 x
// 25 at half scale. Shrinking about the cell's centre at (60, 35) gives 35 to 85 and 22.5 to 47.5.
TEST_F(LayoutTest, GridAlignsAScaledChildInItsCellWhenAsked) {
  for (bool useScale : {false, true}) {
    RectTransform& grid = MakeRect("Grid", *canvas, {340, 130});
    auto& group = grid.GetObject().AddComponent<GridLayoutGroup>();
    group.SetPadding({10, 10, 10, 10});
    group.SetCellSize({100, 50});
    group.SetUseChildScale(useScale);
    RectTransform& child = MakeRect("Cell", grid);
    child.SetLocalScale({0.5F, 0.5F, 1});
    LayoutRebuilder::RebuildDirty();
    // Upper left: by its scaled size it sits in the cell's corner; otherwise it shrinks about its centre.
    EXPECT_EQ(EdgesInParent(child), useScale ? (Edges{10, 60, 10, 35}) : (Edges{35, 85, 22.5F, 47.5F}));
    Object::Destroy(grid.GetObject());
    Frame();
  }
}

TEST_F(LayoutTest, FitterFollowsContentChangesAtTheNextPass) {
  RectTransform& list = MakeRect("List", *canvas, {200, 10});
  auto& group = list.GetObject().AddComponent<VerticalLayoutGroup>();
  group.SetPadding({.Top = 5, .Bottom = 5});
  group.SetSpacing(4);
  // Fitting is set for the height alone, so the list keeps its width of 200, which the second
  // row's edges rely on.
  list.GetObject().AddComponent<ContentSizeFitter>().SetVerticalFit(ContentSizeFitter::Fit::PreferredSize);
  const auto addRow = [&] {
    RectTransform& row = MakeRect("Row", list);
    row.GetObject().AddComponent<LayoutElement>().SetPreferredHeight(30);
    return &row;
  };
  addRow();
  LayoutRebuilder::RebuildDirty();
  EXPECT_EQ(list.Rect().height, 40);

  RectTransform* second = addRow();
  // Adding a row does not resize the list by itself; the old height stands until the pass below.
  EXPECT_EQ(list.Rect().height, 40);
  LayoutRebuilder::RebuildDirty();
  // Padding, two rows and the spacing between them: 5 + 30 + 4 + 30 + 5 = 74. The second row
  // therefore starts at 5 + 30 + 4 = 39.
  EXPECT_EQ(list.Rect().height, 74);
  EXPECT_EQ(EdgesInParent(*second), (Edges{0, 200, 39, 69}));

  second->GetObject().SetActive(false);
  LayoutRebuilder::RebuildDirty();
  // An inactive row gives up its spacing as well as its height, otherwise 44 would remain.
  EXPECT_EQ(list.Rect().height, 40);
}

}  // namespace
}  // namespace Engine::Testing
