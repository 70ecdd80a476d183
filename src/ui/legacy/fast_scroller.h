#pragma once

#include <memory>
#include <queue>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace Engine {
class RectTransform;
}

namespace Tessary {

/// A display row of a `FastScroller`: a component on the row's object. Rows know the type of the data they show.
class IScrollItem {
 public:
  /// The row shows `data`, which is never null.
  virtual void SetData(const std::shared_ptr<void>& data) = 0;
  /// The row went back to the pool.
  virtual void Hide() = 0;

 protected:
  ~IScrollItem() = default;
};

/// A vertical list that keeps display rows only for the rows in view and reuses the rows that leave it, so that
/// hundreds of items need about a screenful of display objects.
///
/// The list is the content rectangle of a vertical scroll view, pivoted on its top edge. Rows are copies of
/// `scrollItemProto`, anchored on the list's top edge (see `SetTransformAnchors`) and placed by their top edge.
/// Positions are the list's local units, 0 at its top and downwards negative. The visible range follows the list
/// once a frame, after the regular per-frame work, and is found by binary search; a frame in which the list has not
/// moved does no work.
class FastScroller : public Engine::ComponentOf<FastScroller> {
 public:
  /// One row's data and vertical extent.
  struct ItemInfo {
    /// Throws ArgumentError for null data or for `minPos` above `maxPos`.
    ItemInfo(float minPos, float maxPos, std::shared_ptr<void> data);

    float minPos;
    float maxPos;
    std::shared_ptr<void> data;
    /// The row showing it, or none.
    Engine::Handle<Engine::Object> displayItem;
  };

  static void Describe(Engine::Fields<FastScroller>& fields);

  /// The template of one display row.
  Engine::Handle<Engine::Object> scrollItemProto;
  /// Empty space before the first and after the last row.
  float marginMin = 5;
  float marginMax = 5;

  /// Runs when forced or when the list has no rectangle yet: forgets every item and row and starts the content at
  /// `marginMin`.
  void Init(bool force);
  /// A copy of `original` under the list, below the rows so far; the content grows by its height.
  Engine::Object& AddStaticItem(const Engine::Object& original);
  /// An item one template row high below the rows so far. `data` must not be null.
  void AddDynamicItem(std::shared_ptr<void> data);
  /// Adds the end margin and readies the items for display; the first frame with items does it by itself.
  void PrepareForDisplay();
  /// Releases every row and places them anew.
  void Refresh();
  /// Releases every row, forgets every item and destroys everything under the list.
  void Clear();
  /// Releases the rows in view; the next frame places them anew.
  void DisableAllItems();
  /// (0, top) of the first item holding `data`, or (0, 0).
  Engine::Vector2 GetItemPosition(const std::shared_ptr<void>& data) const;
  /// The row that shows `data`, or null.
  Engine::Object* GetDisplayItem(const std::shared_ptr<void>& data) const;
  /// The list's own rectangle size.
  Engine::Vector2 GetSize() const;
  /// Pivot (0.5, 1), anchors across the top edge.
  static void SetTransformAnchors(Engine::RectTransform& rect);

  /// The range of items that have rows; -1 and -1 when none.
  int MinIndex() const { return minIndex; }
  int MaxIndex() const { return maxIndex; }
  /// The content height so far.
  float Size() const { return size; }
  const std::vector<ItemInfo>& Items() const { return items; }

 protected:
  void LateUpdate() override;

 private:
  /// The range of items in the band [low, high]; none when no item reaches into it.
  struct Range {
    int min = -1;
    int max = -1;
  };

  /// The band of content positions that the parent's rectangle shows: low and high end.
  std::pair<float, float> GetBounds() const;
  void UpdateView();
  void IncreaseSize(float d);
  Range FindVisible(float low, float high) const;
  void GiveRow(ItemInfo& item);
  void ReleaseRow(ItemInfo& item);
  void ReleaseRange(int from, int to);
  static IScrollItem* RowOf(Engine::Object& row);

  float minItemPos = 0;
  float maxItemPos = 0;
  int minIndex = -1;
  int maxIndex = -1;
  bool isInited = false;
  Engine::Vector3 lastPos{0};
  float size = 0;
  std::vector<ItemInfo> items;
  std::queue<Engine::Handle<Engine::Object>> displayRows;
  Engine::Handle<Engine::RectTransform> rt;
};

}  // namespace Tessary
