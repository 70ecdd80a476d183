#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "painting/paint_hit.h"

namespace Tessary {

class CreateElementPlonketColor;
class CreateElementColorGroup;
class CreateElementColorCategory;

/// The free-paint colour palette of the create area.
class ColorPalette : public Engine::ComponentOf<ColorPalette> {
 public:
  static void Describe(Engine::Fields<ColorPalette>& fields);

  /// The colour chosen now; none before a choice.
  static inline std::shared_ptr<CreateElementPlonketColor> Color;

  /// Told at the start of every fill. Nothing while the palette is not active; a layer other than 1 throws
  /// InvalidOperationError.
  void UserPainted(const PaintHit& hit);
  /// A colour picked up from the rock becomes the current colour. Always false.
  bool ColorCaptured(std::shared_ptr<CreateElementPlonketColor> color);

  /// Makes the colour current; `user` when the player chose it.
  void SetColor(std::shared_ptr<CreateElementPlonketColor> color, bool user);
  /// Brings a group's header to the centre of the list.
  void ScrollToGroup(std::shared_ptr<CreateElementColorGroup> group, bool user, bool instantScroll, bool showName);
  /// Selects a category tab and, with `scrollTo`, scrolls to its groups.
  void SetCategory(std::shared_ptr<CreateElementColorCategory> category, bool scrollTo);

  /// Set by the first fill while the palette is active.
  bool Painted = false;
  /// The group last scrolled to and the category last selected; none before.
  std::shared_ptr<CreateElementColorGroup> ScrolledGroup;
  std::shared_ptr<CreateElementColorCategory> SelectedCategory;
};

}  // namespace Tessary
