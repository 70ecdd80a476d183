#pragma once

#include <vector>

namespace Engine {

class RectTransform;

/// What a rectangle asks of the layout around it along one axis (0 across, 1 up), in its parent's local units.
struct LayoutSizes {
  float Min = 0;
  /// Never below `Min`.
  float Preferred = 0;
  /// Its share of the space left after every preferred size; 0 takes none.
  float Flexible = 0;
};

/// Its enabled layout group's sizes, else the largest preferred size of its graphics; a `LayoutElement` then
/// overrides whatever it sets. Computed afresh from the children down, at the rectangle's current width.
LayoutSizes LayoutSizesOf(const RectTransform& rect, int axis);

/// The children a layout places: active ones with a rectangle that no enabled `LayoutElement` takes out.
std::vector<RectTransform*> LaidOutChildren(const RectTransform& rect);

}  // namespace Engine
