/*
 * Checks a scroller that lays its items out downwards from the top of a list and keeps row objects
 * for those in view. The fixture builds a viewport, the list and a row template; the tests add
 * items, raise the list with ScrollTo and read the rows back through Shown. Rows follow a change
 * during a frame, so a frame has to run before they are checked. With 100-high rows alone, item k
 * spans -(105 + 100k) to -(5 + 100k).
 */
#include "ui/legacy/fast_scroller.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/failure.h"
#include "engine/ui/rect_transform.h"
#include "ui/screen_fixture.h"

namespace Tessary::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A row that notes what it was given.
class NotingRow : public Engine::ComponentOf<NotingRow>, public IScrollItem {
 public:
  // Shared by all rows, so it counts the data handed out by the scroller as a whole. A static
  // outlives the single test, hence the reset in SetUp.
  static inline int dataGiven = 0;
  void SetData(const std::shared_ptr<void>& data) override {
    ++dataGiven;
    shown = *std::static_pointer_cast<std::string>(data);
    hidden = false;
  }
  void Hide() override { hidden = true; }

  std::string shown;
  bool hidden = false;
};

/// A 300-high viewport whose list hangs from its top edge, and a 100-high row template outside the list.
class FastScrollerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    NotingRow::dataGiven = 0;
    Engine::RectTransform& canvas = MakeCanvas().GetRectTransform();
    Engine::RectTransform& viewport = MakeRect("Viewport", canvas, {300, 300});
    list = &MakeRect("List", viewport, {0, 0});
    FastScroller::SetTransformAnchors(*list);
    list->SetAnchoredPosition({0, 0});
    // Lies under the canvas because RowObjects and Shown search the list and would otherwise count
    // the template as a row.
    Engine::RectTransform& row = MakeRect("Row", canvas, {0, 100});
    FastScroller::SetTransformAnchors(row);
    row.GetObject().AddComponent<NotingRow>();
    row.GetObject().SetActive(false);
    scroller = &list->GetObject().AddComponent<FastScroller>();
    scroller->scrollItemProto = &row.GetObject();
  }

  // Hands the pointer back because GetItemPosition and GetDisplayItem find an item by its data.
  std::shared_ptr<void> Add(const std::string& label) {
    auto data = std::make_shared<std::string>(label);
    scroller->AddDynamicItem(data);
    return data;
  }
  void AddItems(int count) {
    for (int i = 0; i < count; ++i) Add("item " + std::to_string(i));
  }
  // A list raised by y shows its own band from -y to -(y + 300): at 1000 that is -1000 to -1300.
  void ScrollTo(float y) {
    list->SetAnchoredPosition({0, y});
    Frame();
  }
  /// The labels of the rows in use, top first.
  std::vector<std::string> Shown() const {
    std::vector<std::pair<float, std::string>> rows;
    // Inactive rows are asked for too, so the hidden flag alone decides what is in use. Local y
    // falls on the way down; negated, it sorts the topmost row first.
    for (NotingRow* row : list->GetObject().GetComponentsInChildren<NotingRow>(true))
      if (!row->hidden) rows.emplace_back(-row->GetTransform().LocalPosition().y, row->shown);
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> labels;
    for (const auto& [depth, label] : rows) labels.push_back(label);
    return labels;
  }
  int RowObjects() const { return static_cast<int>(list->GetObject().GetComponentsInChildren<NotingRow>(true).size()); }

  Engine::RectTransform* list = nullptr;
  FastScroller* scroller = nullptr;
};

TEST_F(FastScrollerTest, StacksItemsBelowTheMarginAndReversesThemForDisplay) {
  AddItems(3);
  EXPECT_FLOAT_EQ(scroller->Size(), 305);
  EXPECT_FLOAT_EQ(list->Rect().height, 305);
  EXPECT_FLOAT_EQ(list->OffsetMax().y, 0) << "the top edge stays";
  const auto extents = [&] {
    std::vector<std::pair<float, float>> found;
    for (const FastScroller::ItemInfo& item : scroller->Items()) found.emplace_back(item.minPos, item.maxPos);
    return found;
  };
  using Extent = std::pair<float, float>;
  EXPECT_THAT(extents(), ElementsAre(Extent{-105, -5}, Extent{-205, -105}, Extent{-305, -205}));

  scroller->PrepareForDisplay();
  // The extents below are the same three in reverse order, so the 5 added to 305 is room under the
  // lowest item.
  EXPECT_FLOAT_EQ(list->Rect().height, 310);
  EXPECT_THAT(extents(), ElementsAre(Extent{-305, -205}, Extent{-205, -105}, Extent{-105, -5}));
}

TEST_F(FastScrollerTest, ShowsOnlyTheRowsInViewAndReusesThoseThatLeave) {
  AddItems(20);
  const auto last = Add("item 20");
  Frame();
  EXPECT_THAT(Shown(), ElementsAre("item 0", "item 1", "item 2"));
  EXPECT_EQ(RowObjects(), 3);

  ScrollTo(1000);
  // Item 9 spans -1005 to -905 and still reaches 5 into the view; item 12 spans -1305 to -1205 and
  // is cut off by 5 at the bottom. That makes four rows where three were enough before.
  EXPECT_THAT(Shown(), ElementsAre("item 9", "item 10", "item 11", "item 12"));
  EXPECT_EQ(RowObjects(), 4) << "three rows came back from the pool";

  const int given = NotingRow::dataGiven;
  Frame();
  EXPECT_EQ(NotingRow::dataGiven, given) << "a list that has not moved does no work";

  ScrollTo(1800);
  // The position is the item's upper edge: 5 + 20 * 100 = 2005 below the top.
  EXPECT_EQ(scroller->GetItemPosition(last), Engine::Vector2(0, -2005));
  ASSERT_NE(scroller->GetDisplayItem(last), nullptr);
  EXPECT_EQ(scroller->GetDisplayItem(last)->GetComponent<NotingRow>()->shown, "item 20");
  EXPECT_EQ(scroller->GetItemPosition(std::make_shared<int>(1)), Engine::Vector2(0, 0));

  ScrollTo(5000);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(scroller->MinIndex(), -1);
  EXPECT_EQ(scroller->MaxIndex(), -1);
}

TEST_F(FastScrollerTest, AViewInTheGapBetweenRowsShowsNoItem) {
  // A 600-high static header between the first two rows and the rest.
  AddItems(2);
  Engine::RectTransform& header = MakeRect("Header", *list, {0, 600});
  FastScroller::SetTransformAnchors(header);
  header.GetObject().SetActive(false);
  scroller->AddStaticItem(header.GetObject());
  Add("item 2");
  Add("item 3");
  Frame();
  EXPECT_THAT(Shown(), ElementsAre("item 0", "item 1"));

  const int failures = Engine::UncaughtCount();
  // The header fills -805 to -205, so a view from -600 to -300 touches neither item 1 above nor
  // item 2 below. A failure thrown during the frame would raise the count.
  ScrollTo(300);
  EXPECT_EQ(Engine::UncaughtCount(), failures);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(scroller->MinIndex(), -1);
  EXPECT_EQ(scroller->MaxIndex(), -1);

  ScrollTo(700);
  EXPECT_THAT(Shown(), ElementsAre("item 2", "item 3"));
}

TEST_F(FastScrollerTest, ClearDestroysTheRowsAndForgetsTheItems) {
  AddItems(5);
  Frame();
  scroller->Clear();
  Frame();
  EXPECT_EQ(RowObjects(), 0);
  EXPECT_TRUE(scroller->Items().empty());
  EXPECT_FLOAT_EQ(scroller->Size(), 5);

  AddItems(1);
  Frame();
  EXPECT_THAT(Shown(), ElementsAre("item 0"));
}

TEST(FastScrollerItem, RefusesNoDataAndAnUpsideDownExtent) {
  const auto message = [](float minPos, float maxPos, std::shared_ptr<void> data) {
    try {
      FastScroller::ItemInfo item(minPos, maxPos, std::move(data));
    } catch (const Engine::ArgumentError& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  // Null data comes with a proper extent and the upside-down extent with real data, so each
  // refusal has a single possible cause.
  EXPECT_EQ(message(-10, 0, nullptr), "data cannot be null");
  EXPECT_EQ(message(0, -10, std::make_shared<int>(1)), "miPos > maxPos");
  EXPECT_EQ(message(-10, -10, std::make_shared<int>(1)), "");
}

}  // namespace
}  // namespace Tessary::Testing
