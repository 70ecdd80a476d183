#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// Flexible fits as many columns as the width allows.
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Places its children in cells of one size, filling rows (or columns) from a start corner. Every child is sized to
/// the cell; the filled block is placed by the child alignment. With `UseChildScale` a scaled child sits by its
/// scaled size, aligned inside its cell by the child alignment; without, it fills the cell's place and scales about
/// its pivot.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };

  static void Describe(Fields<GridLayoutGroup>& fields);

  Vector2 CellSize() const { return cellSize_; }
  void SetCellSize(Vector2 size) { Change(cellSize_, size); }
  Vector2 Spacing() const { return spacing_; }
  void SetSpacing(Vector2 spacing) { Change(spacing_, spacing); }
  Corner StartCorner() const { return corner_; }
  void SetStartCorner(Corner corner) { Change(corner_, corner); }
  /// The axis filled first.
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) { Change(startAxis_, axis); }
  GridConstraint Constraint() const { return constraint_; }
  void SetConstraint(GridConstraint constraint) { Change(constraint_, constraint); }
  /// Columns or rows, for a fixed constraint; at least 1.
  int ConstraintCount() const { return count_; }
  void SetConstraintCount(int count) { Change(count_, count < 1 ? 1 : count); }

  bool UseChildScale() const { return useScale_; }
  void SetUseChildScale(bool value) { Change(useScale_, value); }

  LayoutSizes CalculateSizes(int axis) const override;
  void SetLayout(int axis) override;

 private:
  /// Columns and rows for `childCount` children in the current rectangle.
  Vector2Int CellCounts(int childCount) const;

  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Corner corner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  GridConstraint constraint_ = GridConstraint::Flexible;
  int count_ = 2;
  bool useScale_ = false;
};

template <>
struct EnumNames<GridLayoutGroup::Corner> {
  using C = GridLayoutGroup::Corner;
  static constexpr std::pair<C, const char*> Table[] = {{C::UpperLeft, "UpperLeft"},
                                                        {C::UpperRight, "UpperRight"},
                                                        {C::LowerLeft, "LowerLeft"},
                                                        {C::LowerRight, "LowerRight"}};
};

template <>
struct EnumNames<GridLayoutGroup::Axis> {
  static constexpr std::pair<GridLayoutGroup::Axis, const char*> Table[] = {
      {GridLayoutGroup::Axis::Horizontal, "Horizontal"}, {GridLayoutGroup::Axis::Vertical, "Vertical"}};
};

template <>
struct EnumNames<GridConstraint> {
  using C = GridConstraint;
  static constexpr std::pair<C, const char*> Table[] = {
      {C::Flexible, "Flexible"}, {C::FixedColumnCount, "FixedColumnCount"}, {C::FixedRowCount, "FixedRowCount"}};
};

}  // namespace Engine
