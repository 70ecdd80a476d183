/*
 * Declares the fitter and the names of its modes. Both public setters go through Change with an
 * axis index, and SetLayout reads the stored mode for the axis being laid out.
 */
#pragma once

#include "engine/scene/enum_names.h"
#include "engine/ui/layout/layout_controller.h"

namespace Engine {

/// Sizes its own rectangle to the sizes its content asks for (its layout group, or its graphics).
class ContentSizeFitter : public ComponentOf<ContentSizeFitter, LayoutController> {
 public:
  enum class Fit { Unconstrained, MinSize, PreferredSize };

  static void Describe(Fields<ContentSizeFitter>& fields);

  Fit HorizontalFit() const { return fit_[0]; }
  void SetHorizontalFit(Fit fit) { Change(0, fit); }
  Fit VerticalFit() const { return fit_[1]; }
  void SetVerticalFit(Fit fit) { Change(1, fit); }

  void SetLayout(int axis) override;
  // Places the fitter ahead of a layout group on the same object, which then arranges children in
  // the final size.
  bool SizesItself() const override { return true; }

 private:
  void Change(int axis, Fit fit);

  // Indexed by axis: 0 is horizontal, 1 is vertical.
  Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

template <>
struct EnumNames<ContentSizeFitter::Fit> {
  using F = ContentSizeFitter::Fit;
  static constexpr std::pair<F, const char*> Table[] = {
      {F::Unconstrained, "Unconstrained"}, {F::MinSize, "MinSize"}, {F::PreferredSize, "PreferredSize"}};
};

}  // namespace Engine
