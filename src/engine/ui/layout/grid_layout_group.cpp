/*
 * Lays children out in equal cells. CalculateSizes reports the space the grid asks for, and
 * SetLayout places the children, with CellCounts giving both the same columns and rows. The
 * horizontal run only sets widths; the vertical run sets both positions, because the number of
 * columns can depend on the final width.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Rounds up for positive `b`: 7 children in lines of 3 need (7 + 2) / 3 = 3 lines.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

/// How many cells of `cell` with `spacing` between fit in `space`; at least 1.
int Fitting(float space, float cell, float spacing) {
  if (cell + spacing <= 0) return std::numeric_limits<int>::max();
  // The last cell needs no spacing after it, so one spacing is added to the space: 320 with cells
  // of 100 and spacing 10 gives 330 / 110 = 3. The small margin stops rounding from losing a cell
  // that just fits.
  return std::max(1, FloorToInt((space + spacing + 0.001F) / (cell + spacing)));
}

}  // namespace

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
  using G = GridLayoutGroup;
  fields.Property<Vector2>("cellSize", &G::CellSize, &G::SetCellSize)
      .Property<Vector2>("spacing", &G::Spacing, &G::SetSpacing)
      .Property<Corner>("startCorner", &G::StartCorner, &G::SetStartCorner)
      .Property<Axis>("startAxis", &G::StartAxis, &G::SetStartAxis)
      .Property<GridConstraint>("constraint", &G::Constraint, &G::SetConstraint)
      .Property<int>("constraintCount", &G::ConstraintCount, &G::SetConstraintCount)
      .Property<bool>("useChildScale", &G::UseChildScale, &G::SetUseChildScale);
}

LayoutSizes GridLayoutGroup::CalculateSizes(int axis) const {
  const int children = static_cast<int>(LaidOutChildren(*GetRectTransform()).size());
  int minCells = 1, preferredCells = 1;
  if (axis == 0) {
    if (constraint_ == GridConstraint::FixedColumnCount) {
      minCells = preferredCells = count_;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
      minCells = preferredCells = CeilDiv(children, count_);
    } else {
      // Prefers a roughly square grid, 4 columns for 10 children, while the minimum stays at one
      // column.
      preferredCells = std::max(1, CeilToInt(std::sqrt(static_cast<double>(children))));
    }
  } else {
    // A flexible grid counts its rows from the current rectangle, so the width must be settled
    // before this is asked.
    minCells = preferredCells = std::max(1, CellCounts(children).y);
  }
  // Three cells of 100 with spacing 10 and padding 20 take 20 + 330 - 10 = 340.
  const auto extent = [&](int cells) {
    return Padding().Along(axis) + (cellSize_[axis] + spacing_[axis]) * static_cast<float>(cells) - spacing_[axis];
  };
  return {extent(minCells), extent(preferredCells), 0};
}

Vector2Int GridLayoutGroup::CellCounts(int childCount) const {
  if (childCount == 0) return {0, 0};
  const Vector2 size = GetRectTransform()->Rect().Size();
  if (constraint_ == GridConstraint::FixedColumnCount) return {count_, CeilDiv(childCount, count_)};
  if (constraint_ == GridConstraint::FixedRowCount) return {CeilDiv(childCount, count_), count_};
  const int columns = Fitting(size.x - Padding().Along(0), cellSize_.x, spacing_.x);
  const int rows = Fitting(size.y - Padding().Along(1), cellSize_.y, spacing_.y);
  // Fill the start axis first; the other axis takes as many lines as that leaves.
  if (startAxis_ == Axis::Horizontal) return {std::min(columns, childCount), CeilDiv(childCount, columns)};
  return {CeilDiv(childCount, rows), std::min(rows, childCount)};
}

void GridLayoutGroup::SetLayout(int axis) {
  RectTransform* rect = GetRectTransform();
  if (!rect) return;
  const auto children = LaidOutChildren(*rect);
  const int count = static_cast<int>(children.size());
  if (count == 0) return;
  // Both axes are placed together on the second run, when the width is final.
  if (axis == 0) {
    // Position 0 is provisional and is replaced in the vertical run.
    for (RectTransform* child : children) SetChildAlongAxis(*child, 0, 0, 1, cellSize_.x);
    return;
  }
  const Vector2Int cells = CellCounts(count);
  const int perLine = startAxis_ == Axis::Horizontal ? cells.x : cells.y;
  // The block without the trailing spacing, which alignment then places as a whole.
  const Vector2 required = Vector2(cells) * (cellSize_ + spacing_) - spacing_;
  const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  const bool fromRight = corner_ == Corner::UpperRight || corner_ == Corner::LowerRight;
  const bool fromBottom = corner_ == Corner::LowerLeft || corner_ == Corner::LowerRight;
  for (int i = 0; i < count; ++i) {
    int column = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
    int row = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
    // Mirrors the index so that filling begins at the chosen corner: of 3 columns, column 0
    // becomes 2.
    if (fromRight) column = cells.x - 1 - column;
    if (fromBottom) row = cells.y - 1 - row;
    const Vector2 cell = start + (cellSize_ + spacing_) * Vector2(column, row);
    for (int along = 0; along < 2; ++along) {
      const float scale = useScale_ ? children[i]->LocalScale()[along] : 1.0F;
      // The room a scaled child leaves in its cell is shared out by alignment: scale 0.5 in a cell
      // of 100, centred, shifts it by 25.
      const float inCell = (cellSize_[along] - cellSize_[along] * scale) * AlignmentOnAxis(along);
      SetChildAlongAxis(*children[i], along, cell[along] + inCell, scale, cellSize_[along]);
    }
  }
}

}  // namespace Engine
