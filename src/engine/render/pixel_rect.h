#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace Engine {

/// A rectangle of whole pixels; (x, y) is its bottom-left pixel.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  static PixelRect Of(Vector2Int size) { return {0, 0, size.x, size.y}; }
  bool Empty() const { return width <= 0 || height <= 0; }
  int Right() const { return x + width; }
  int Top() const { return y + height; }
  bool Contains(const PixelRect& other) const {
    return other.x >= x && other.y >= y && other.Right() <= Right() && other.Top() <= Top();
  }
  /// The common part; empty (at this rect's corner) when they don't overlap.
  PixelRect Intersect(const PixelRect& other) const {
    const int left = std::max(x, other.x), bottom = std::max(y, other.y);
    const int right = std::min(Right(), other.Right()), top = std::min(Top(), other.Top());
    if (right <= left || top <= bottom) return {x, y, 0, 0};
    return {left, bottom, right - left, top - bottom};
  }
  /// The smallest rect holding both; an empty rect adds nothing.
  PixelRect Union(const PixelRect& other) const {
    if (other.Empty()) return *this;
    if (Empty()) return other;
    const int left = std::min(x, other.x), bottom = std::min(y, other.y);
    return {left, bottom, std::max(Right(), other.Right()) - left, std::max(Top(), other.Top()) - bottom};
  }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace Engine
