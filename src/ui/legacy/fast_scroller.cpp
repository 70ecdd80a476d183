/*
 * Shows a long list with few row objects by giving rows only to the items in view and pooling the
 * rest. Items are added from the top down, each taking the next stretch of negative y, and `size`
 * tracks the height used so far. PrepareForDisplay then closes the list and reverses it, so
 * positions rise with the index, which the search in FindVisible depends on. From there LateUpdate
 * compares the scroll position with the last one and moves rows between items and the pool
 * `displayRows`.
 */
#include "ui/legacy/fast_scroller.h"

#include <algorithm>

#include "engine/core/failure.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "foundation/legacy/game_utils_scene.h"

namespace Tessary {
namespace {

// Room reserved up front; the list can still grow past it.
constexpr size_t kItemCapacity = 500;
// Stored in `lastPos` to make the next UpdateView run even if the content has not moved.
const Engine::Vector3 kNoPosition(-9999999, 9999999, 0);

}  // namespace

FastScroller::ItemInfo::ItemInfo(float minPos, float maxPos, std::shared_ptr<void> data)
    : minPos(minPos), maxPos(maxPos), data(std::move(data)) {
  // Tests the member, because the parameter of the same name has already been moved from and is
  // empty.
  if (!this->data) throw Engine::ArgumentError("data cannot be null");
  if (minPos > maxPos) throw Engine::ArgumentError("miPos > maxPos");
}

void FastScroller::Describe(Engine::Fields<FastScroller>& fields) {
  fields.Field("scrollItemProto", &FastScroller::scrollItemProto)
      .Field("marginMin", &FastScroller::marginMin)
      .Field("marginMax", &FastScroller::marginMax)
      .Operation("PrepareForDisplay", &FastScroller::PrepareForDisplay)
      .Operation("Refresh", &FastScroller::Refresh)
      .Operation("Clear", &FastScroller::Clear)
      .Operation("DisableAllItems", &FastScroller::DisableAllItems);
}

// Without `force` this does nothing once `rt` is set, so the Add methods can call it each time.
// The row height comes from the prototype's rect, which must therefore be assigned before the
// first item is added.
void FastScroller::Init(bool force) {
  if (!force && rt) return;
  rt = dynamic_cast<Engine::RectTransform*>(&GetTransform());
  displayRows = {};
  items.clear();
  items.reserve(kItemCapacity);
  const Engine::Object* proto = scrollItemProto.Get();
  if (const auto* row = proto ? dynamic_cast<const Engine::RectTransform*>(&proto->GetTransform()) : nullptr) {
    minItemPos = row->Rect().y;
    maxItemPos = row->Rect().y + row->Rect().height;
  }
  size = marginMin;
  isInited = false;
  minIndex = -1;
  maxIndex = -1;
}

Engine::Object& FastScroller::AddStaticItem(const Engine::Object& original) {
  Init(false);
  Engine::Object& copy = Engine::Object::Instantiate(original, &GetTransform());
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(&copy.GetTransform())) {
    rect->SetAnchoredPosition({0, -size});
    IncreaseSize(rect->Rect().height);
  }
  return copy;
}

// With a top margin of 10 and rows 100 high, the first item spans -110 to -10 and the second -210
// to -110. Null data throws before the size grows.
void FastScroller::AddDynamicItem(std::shared_ptr<void> data) {
  Init(false);
  const float height = maxItemPos - minItemPos;
  items.emplace_back(-size - height, -size, std::move(data));
  IncreaseSize(height);
}

void FastScroller::IncreaseSize(float d) {
  size += d;
  Engine::RectTransform& rect = *rt;
  // Measured against the rect's real height, so the first item after Clear also shrinks a rect
  // left tall by the old list. The pivot splits the change: at 1 the bottom edge takes it all, at
  // 0.5 each edge takes half.
  const float change = size - rect.Rect().height;
  const float pivot = rect.Pivot().y;
  rect.SetOffsetMin(rect.OffsetMin() - Engine::Vector2(0, pivot * change));
  rect.SetOffsetMax(rect.OffsetMax() + Engine::Vector2(0, (1 - pivot) * change));
}

// Call it once, after the last item is added: each call adds the bottom margin and reverses the
// list again, and items added later would break the rising order.
void FastScroller::PrepareForDisplay() {
  Init(false);
  IncreaseSize(marginMax);
  std::reverse(items.begin(), items.end());
  minIndex = -1;
  maxIndex = -1;
  lastPos = kNoPosition;
  isInited = true;
}

// The band of the content that the parent shows, in the content's own units. Scrolled by 300 in a
// parent 600 high, it is -900 to -300 at scale 1 and -450 to -150 at scale 2.
std::pair<float, float> FastScroller::GetBounds() const {
  const Engine::RectTransform& rect = *rt;
  const float y = rect.AnchoredPosition().y;
  const auto* parent = dynamic_cast<const Engine::RectTransform*>(rect.Parent());
  const float height = parent ? parent->Rect().height : 0;
  const float scale = rect.LocalScale().y;
  return {(-y - height) / scale, -y / scale};
}

// Two binary searches over the sorted items. For rows [-310, -210], [-210, -110] and [-110, -10]
// with a band of -150 to 0, the result is 1 to 2. A row that only touches the band's edge counts
// as visible.
FastScroller::Range FastScroller::FindVisible(float low, float high) const {
  const auto below = [low](const ItemInfo& item) { return item.maxPos < low; };
  const auto above = [high](const ItemInfo& item) { return item.minPos > high; };
  // Items rise with their index: those below the band come first, those above it last.
  const auto first = std::partition_point(items.begin(), items.end(), below);
  if (first == items.end() || above(*first)) {
    // Everything lies below the band, above it, or the band falls in a gap between two rows: nothing is in view.
    return {};
  }
  const auto end = std::partition_point(first, items.end(), [&](const ItemInfo& item) { return !above(item); });
  return {static_cast<int>(first - items.begin()), static_cast<int>(end - items.begin()) - 1};
}

void FastScroller::LateUpdate() {
  if (items.empty()) return;
  if (!isInited) PrepareForDisplay();
  UpdateView();
}

void FastScroller::UpdateView() {
  if (items.empty() || !rt) return;
  const Engine::Vector3 position = GetTransform().LocalPosition();
  // Only the position is compared, so changed data or a resized parent needs Refresh to show.
  if (position == lastPos) return;
  lastPos = position;
  const auto [low, high] = GetBounds();
  const Range visible = FindVisible(low, high);
  if (visible.min < 0) {
    ReleaseRange(minIndex, maxIndex);
    minIndex = -1;
    maxIndex = -1;
    return;
  }
  // Rows are released before any are given, so those leaving the band are reused at once. Going
  // from 3..7 to 5..9 frees 3 and 4, fills 8 and 9, and leaves 5 to 7 untouched.
  for (int i = minIndex; i >= 0 && i <= maxIndex; ++i)
    if (i < visible.min || i > visible.max) ReleaseRow(items[i]);
  for (int i = visible.min; i <= visible.max; ++i)
    if (minIndex < 0 || i < minIndex || i > maxIndex) GiveRow(items[i]);
  minIndex = visible.min;
  maxIndex = visible.max;
  // The count is taken first because live rows go back into the same queue; rows destroyed
  // meanwhile drop out.
  const size_t pooled = displayRows.size();
  for (size_t i = 0; i < pooled; ++i) {
    Engine::Handle<Engine::Object> row = displayRows.front();
    displayRows.pop();
    if (!row) continue;
    if (IScrollItem* shown = RowOf(*row)) shown->Hide();
    displayRows.push(row);
  }
}

IScrollItem* FastScroller::RowOf(Engine::Object& row) {
  for (Engine::Component* component : row.GetComponents<Engine::Component>())
    if (auto* item = dynamic_cast<IScrollItem*>(component)) return item;
  return nullptr;
}

// Skips pooled rows that no longer exist and makes a new one only when the pool runs dry.
void FastScroller::GiveRow(ItemInfo& item) {
  Engine::Object* row = nullptr;
  while (!row && !displayRows.empty()) {
    row = displayRows.front().Get();
    displayRows.pop();
  }
  if (!row) {
    row = &Engine::Object::Instantiate(*scrollItemProto, &GetTransform());
    row->GetTransform().SetAsFirstSibling();
  }
  if (IScrollItem* shown = RowOf(*row)) shown->SetData(item.data);
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(&row->GetTransform()))
    rect->SetAnchoredPosition({0, item.maxPos});
  item.displayItem = row;
}

void FastScroller::ReleaseRow(ItemInfo& item) {
  Engine::Object* row = item.displayItem.Get();
  item.displayItem = nullptr;
  if (!row) return;
  displayRows.push(row);
  if (IScrollItem* shown = RowOf(*row)) shown->Hide();
}

// A start of -1, meaning nothing is shown, ends the loop at once.
void FastScroller::ReleaseRange(int from, int to) {
  for (int i = from; i >= 0 && i <= to && i < static_cast<int>(items.size()); ++i) ReleaseRow(items[i]);
}

// Lasts only until the next LateUpdate, which hands rows out again because `lastPos` was reset.
void FastScroller::DisableAllItems() {
  ReleaseRange(minIndex, maxIndex);
  minIndex = -1;
  maxIndex = -1;
  lastPos = kNoPosition;
}

void FastScroller::Refresh() {
  DisableAllItems();
  UpdateView();
}

// Rows are released while the items still exist, then Init empties the list and the pool, and
// finally all children go, static items included. The child list is copied because destroying
// objects may change it during the loop.
void FastScroller::Clear() {
  DisableAllItems();
  Init(true);
  for (Engine::Transform* child : std::vector<Engine::Transform*>(GetTransform().Children()))
    GameUtils::SafeDestroy(child->GetObject());
}

// Matches by pointer, not by content. An unknown item gives (0, 0).
Engine::Vector2 FastScroller::GetItemPosition(const std::shared_ptr<void>& data) const {
  for (const ItemInfo& item : items)
    if (item.data == data) return {0, item.maxPos};
  return {0, 0};
}

// Null means either that the data is unknown or that its item has no row now.
Engine::Object* FastScroller::GetDisplayItem(const std::shared_ptr<void>& data) const {
  for (const ItemInfo& item : items)
    if (item.data == data) return item.displayItem.Get();
  return nullptr;
}

Engine::Vector2 FastScroller::GetSize() const { return rt ? rt->Rect().Size() : Engine::Vector2(0); }

// Hangs the rect from its parent's top edge at full width, so an anchored y of -200 puts its top
// 200 below that edge.
void FastScroller::SetTransformAnchors(Engine::RectTransform& rect) {
  rect.SetPivot({0.5F, 1});
  rect.SetAnchors({0, 1}, {1, 1});
}

}  // namespace Tessary
