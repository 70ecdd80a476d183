/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rectangle and a
 * position, and how direct moves turn back into an anchored position. The tests hang children
 * under one 200 x 100 parent, change either side and read the result without running a layout
 * pass. A rectangle is given relative to its own pivot and a local position relative to the
 * parent's pivot, so the two together say where the child lies.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace Engine::Testing {
namespace {

using Axis = RectTransform::Axis;
using Edge = RectTransform::Edge;

// Compares field by field with float tolerance, as anchors multiply fractions, and names the case
// in each failure.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
  EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
  EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

/// A 200x100 parent whose pivot is its bottom-left corner, so its rectangle runs from (0, 0) to (200, 100).
struct RectTransformTest : UiTest {
  void SetUp() override {
    UiTest::SetUp();
    // The parent stands alone and its corner serves as the world origin, so world positions in the
    // tests read directly as distances from that corner.
    parent = &static_cast<RectTransform&>(Object::Create("Parent", nullptr, true).GetTransform());
    parent->SetPivot({0, 0});
    parent->SetSizeDelta({200, 100});
  }
  RectTransform* parent = nullptr;
};

// Size is the anchors' span of the parent plus the size delta, and the pivot lies at the same
// fraction of that span, moved by the anchored position. For "stretched wide" the span is 200 x 0,
// so the size is 200 x 30; the pivot is at x = 0.5 * 200 = 100 and y = 100 - 10 = 90. For "part of
// the parent" the span runs from 50 to 150 and from 0 to 50, giving 100 x 50 at (50, 0).
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  const struct {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vector2 localPosition;
    Rect rect;
  } cases[] = {
      {"centred", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {0, 0}, {40, 20}, {100, 50}, {-20, -10, 40, 20}},
      {"moved", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {10, -5}, {40, 20}, {110, 45}, {-20, -10, 40, 20}},
      {"corner pivot", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {40, 20}, {5, 5}, {0, 0, 40, 20}},
      {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {40, 20}, {200, 100}, {-40, -20, 40, 20}},
      {"stretched", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {0, 0}, {100, 50}, {-100, -50, 200, 100}},
      {"stretched, inset", {0, 0}, {1, 1}, {0.5F, 0.5F}, {0, 0}, {-20, -10}, {100, 50}, {-90, -45, 180, 90}},
      {"stretched wide", {0, 1}, {1, 1}, {0.5F, 1}, {0, -10}, {0, 30}, {100, 90}, {-100, -30, 200, 30}},
      {"part of the parent", {0.25F, 0}, {0.75F, 0.5F}, {0, 0}, {0, 0}, {0, 0}, {50, 0}, {0, 0, 100, 50}},
  };
  for (const auto& c : cases) {
    RectTransform& child = MakeRect(c.name, *parent);
    child.SetAnchors(c.anchorMin, c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);
    ExpectRect(child.Rect(), c.rect, c.name);
    EXPECT_EQ(Vector2(child.LocalPosition()), c.localPosition) << c.name;
  }
}

// The child becomes 400 - 20 by 300 - 20 with its centre at (200, 150). The grandchild sits on its
// top-right corner, half of 380 x 280 away from that centre, so both levels must have followed a
// change made two levels up.
TEST_F(RectTransformTest, ChildrenFollowTheParentsSizeAtOnce) {
  RectTransform& child = MakeRect("Child", *parent);
  child.SetAnchors({0, 0}, {1, 1});
  child.SetSizeDelta({-20, -20});
  RectTransform& grandchild = MakeRect("Grandchild", child, {10, 10});
  grandchild.SetAnchors({1, 1}, {1, 1});

  parent->SetSizeDelta({400, 300});
  EXPECT_EQ(child.Rect().Size(), Vector2(380, 280));
  EXPECT_EQ(Vector2(child.LocalPosition()), Vector2(200, 150));
  EXPECT_EQ(Vector2(grandchild.LocalPosition()), Vector2(190, 140)) << "top-right corner of the child";
  EXPECT_EQ(Vector2(grandchild.Position()), Vector2(390, 290));
}

TEST_F(RectTransformTest, CreatedChildTakesItsPlaceFromTheParent) {
  // Made without any setter: its anchors point at the parent's centre from the first read.
  auto& child = static_cast<RectTransform&>(Object::Create("Child", &parent->GetTransform(), true).GetTransform());
  EXPECT_EQ(Vector2(child.Position()), Vector2(0, 0)) << "not yet read";
  // Position alone does not place the new child. Once the layout is updated it lies at the anchor
  // point, half of 200 x 100.
  child.UpdateLayout();
  EXPECT_EQ(Vector2(child.Position()), Vector2(100, 50));
}

TEST_F(RectTransformTest, MovingDirectlyMovesTheAnchoredPosition) {
  RectTransform& child = MakeRect("Child", *parent, {40, 20});
  child.SetPosition({30, 40, 0});
  // The anchor is at (100, 50), so moving to (30, 40) leaves an offset of (-70, -10). With the
  // parent 300 wide the anchor moves to x = 150, and 150 - 70 gives 80.
  EXPECT_EQ(child.AnchoredPosition(), Vector2(-70, -10));
  parent->SetSizeDelta({300, 100});
  EXPECT_EQ(Vector2(child.Position()), Vector2(80, 40)) << "keeps its offset from the moved anchor";
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPlaceUnlessTheWorldIsKept) {
  RectTransform& other = MakeRect("Other", *parent, {50, 50});
  other.SetAnchors({1, 1}, {1, 1});
  RectTransform& child = MakeRect("Child", *parent, {10, 10}, {5, 5});

  child.SetParent(&other);
  EXPECT_EQ(child.AnchoredPosition(), Vector2(5, 5));
  EXPECT_EQ(Vector2(child.Position()), Vector2(205, 105)) << "centre of Other, moved by (5, 5)";

  // Keeping the world place means the anchored position has to change: the anchor is now the
  // parent's centre (100, 50), and (205, 105) lies (105, 55) from it.
  child.SetParent(parent, true);
  EXPECT_EQ(Vector2(child.Position()), Vector2(205, 105));
  EXPECT_EQ(child.AnchoredPosition(), Vector2(105, 55));
}

TEST_F(RectTransformTest, SizeAndEdgeHelpers) {
  RectTransform& stretched = MakeRect("Stretched", *parent);
  stretched.SetAnchors({0.5F, 0}, {1, 1});
  stretched.SetSizeWithCurrentAnchors(Axis::Horizontal, 60);
  stretched.SetSizeWithCurrentAnchors(Axis::Vertical, 30);
  EXPECT_EQ(stretched.Rect().Size(), Vector2(60, 30));
  // The anchors span 100 x 100 here, so a size of 60 x 30 is stored as a difference from that, 60
  // - 100 and 30 - 100.
  EXPECT_EQ(stretched.SizeDelta(), Vector2(-40, -70));

  const struct {
    Edge edge;
    float inset, size;
    float low, high;  // the rectangle's extent along the edge's axis, in the parent's units
  } edges[] = {{Edge::Left, 10, 30, 10, 40},
               {Edge::Right, 10, 30, 160, 190},
               {Edge::Bottom, 5, 20, 5, 25},
               {Edge::Top, 5, 20, 75, 95}};
  for (const auto& e : edges) {
    RectTransform& child = MakeRect("Edge", *parent);
    // An off-centre pivot shows that inset and size hold for the edges themselves, wherever the
    // pivot is. At the right edge, for example, the rectangle ends at 200 - 10 = 190 and starts 30
    // before it.
    child.SetPivot({0.3F, 0.7F});
    child.SetInsetAndSizeFromParentEdge(e.edge, e.inset, e.size);
    // Corner 0 is the bottom left and corner 2 the top right, so they hold the low and high ends
    // of either axis.
    const auto corners = child.WorldCorners();
    const int axis = e.edge == Edge::Left || e.edge == Edge::Right ? 0 : 1;
    EXPECT_NEAR(corners[0][axis], e.low, 1e-4) << EnumName(e.edge);
    EXPECT_NEAR(corners[2][axis], e.high, 1e-4) << EnumName(e.edge);
  }
}

// The minimum offset counts from the lower anchor and the maximum from the upper one, hence 200 -
// 30 = 170 and 100 - 5 = 95. Both corners are read after both calls, so the second setter must not
// disturb what the first one placed.
TEST_F(RectTransformTest, OffsetsMoveOneCornerOnly) {
  RectTransform& child = MakeRect("Child", *parent);
  child.SetAnchors({0, 0}, {1, 1});
  child.SetSizeDelta({0, 0});
  child.SetOffsetMin({10, 20});
  child.SetOffsetMax({-30, -5});
  const auto corners = child.WorldCorners();
  EXPECT_EQ(Vector2(corners[0]), Vector2(10, 20));
  EXPECT_EQ(Vector2(corners[2]), Vector2(170, 95));
}

TEST_F(RectTransformTest, CloneKeepsTheLayout) {
  RectTransform& child = MakeRect("Child", *parent, {40, 20}, {7, 3});
  child.SetAnchors({1, 0}, {1, 0});
  child.SetPivot({1, 0});
  Object& copy = Object::Instantiate(child.GetObject(), parent);
  auto& copied = static_cast<RectTransform&>(copy.GetTransform());
  EXPECT_EQ(copied.AnchoredPosition(), Vector2(7, 3));
  // The anchor is the parent's bottom-right corner, (200, 0), moved by (7, 3).
  EXPECT_EQ(Vector2(copied.Position()), Vector2(207, 3));
  EXPECT_EQ(copied.Rect(), child.Rect());
}

}  // namespace
}  // namespace Engine::Testing
