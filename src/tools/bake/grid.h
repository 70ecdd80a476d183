#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tessary {

/// A width x height field of values, rows from the top of the picture down (the order of the SVG's y axis).
template <class T>
struct Grid {
  int Width = 0;
  int Height = 0;
  std::vector<T> Cells;

  Grid() = default;
  Grid(int width, int height, T fill = T{})
      : Width(width), Height(height), Cells(static_cast<size_t>(width) * height, fill) {}

  T& At(int x, int y) { return Cells[static_cast<size_t>(y) * Width + x]; }
  const T& At(int x, int y) const { return Cells[static_cast<size_t>(y) * Width + x]; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  size_t Size() const { return Cells.size(); }
};

using ByteGrid = Grid<uint8_t>;
using FloatGrid = Grid<float>;
using IndexGrid = Grid<int32_t>;

}  // namespace Tessary
