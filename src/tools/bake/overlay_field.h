#pragma once

#include "platform/image_codec.h"
#include "tools/bake/area_layout.h"

namespace Tessary {

/// The overlay drawn over the paint, as distance fields so edges stay sharp when magnified (sample it bilinearly).
/// Each channel holds 0.5 on a shape's edge, more inside, less outside, by `Spread` design units to each side:
///   R: line art: the outlines between areas (and round the stone's design), joined with the ink;
///   G: glint, the fixed highlights;
///   B: the stone's outline, inside being the design;
///   A: 255.
struct OverlayStyle {
  /// Half the width of an outline, in design units. It covers the steps of the reference image's pixels.
  double LineHalfWidth = 1.4;
  double Spread = 4;
};

/// `size` x `size` pixels, rows from the top; the layout's fine grid must be a whole multiple of it.
Platform::Image BuildOverlay(const AreaLayout& layout, int size, const OverlayStyle& style);

}  // namespace Tessary
