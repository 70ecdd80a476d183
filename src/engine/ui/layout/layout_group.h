#pragma once

#include <optional>
#include <vector>

#include "engine/scene/enum_names.h"
#include "engine/ui/layout/layout_controller.h"
#include "engine/ui/layout/layout_sizes.h"

namespace Engine {

/// Space kept free inside a layout group's rectangle, in its local units.
struct Padding {
  float Left = 0, Right = 0, Top = 0, Bottom = 0;
  static void Describe(RecordFields<Padding>& fields);
  float Along(int axis) const { return axis == 0 ? Left + Right : Top + Bottom; }
  bool operator==(const Padding&) const = default;
};

/// Where children that do not fill the group sit in it.
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// Places its laid-out children inside its rectangle. Positions run from the left edge rightwards and from the top
/// edge downwards; children are anchored to the group's top-left corner.
class LayoutGroup : public ComponentOf<LayoutGroup, LayoutController> {
 public:
  static void Describe(Fields<LayoutGroup>& fields);

  Engine::Padding Padding() const { return padding_; }
  void SetPadding(Engine::Padding padding) { Change(padding_, padding); }
  Engine::ChildAlignment ChildAlignment() const { return alignment_; }
  void SetChildAlignment(Engine::ChildAlignment alignment) { Change(alignment_, alignment); }

  /// The sizes the group asks of its own parent along `axis`, from its children.
  virtual LayoutSizes CalculateSizes(int axis) const = 0;

 protected:
  template <class V>
  void Change(V& field, V value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  /// 0 at the start of the axis (left, top) to 1 at its end (right, bottom).
  float AlignmentOnAxis(int axis) const;
  /// Where content needing `requiredSpace` (padding not included) starts along `axis`, from the start edge.
  float StartOffset(int axis, float requiredSpace) const;
  /// Anchors `child` to the start edge of `axis` and puts its scaled extent at `position` from that edge;
  /// also sets its size along the axis when given.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float scale, std::optional<float> size);

 private:
  Engine::Padding padding_;
  Engine::ChildAlignment alignment_ = Engine::ChildAlignment::UpperLeft;
};

template <>
struct EnumNames<ChildAlignment> {
  static constexpr std::pair<ChildAlignment, const char*> Table[] = {
      {ChildAlignment::UpperLeft, "UpperLeft"},       {ChildAlignment::UpperCenter, "UpperCenter"},
      {ChildAlignment::UpperRight, "UpperRight"},     {ChildAlignment::MiddleLeft, "MiddleLeft"},
      {ChildAlignment::MiddleCenter, "MiddleCenter"}, {ChildAlignment::MiddleRight, "MiddleRight"},
      {ChildAlignment::LowerLeft, "LowerLeft"},       {ChildAlignment::LowerCenter, "LowerCenter"},
      {ChildAlignment::LowerRight, "LowerRight"}};
};

}  // namespace Engine
