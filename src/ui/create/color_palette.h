#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "painting/paint_hit.h"

namespace Tessary {

class CreateElementPlonketColor;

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

  /// Set by the first fill while the palette is active.
  bool Painted = false;
};

}  // namespace Tessary
