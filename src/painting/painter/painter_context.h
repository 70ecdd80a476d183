#pragma once

#include "data/settings/painting_color.h"

namespace Tessary {

class ColorPalette;

/// What the painter reads of the game around it at the moment of use.
namespace PainterContext {

/// The current game mode as the painter tests it: anything but free paint counts as paint-by-numbers.
GameMode Mode();
inline bool IsFreePaint() { return Mode() == GameMode::FreePaint; }
/// The create area's free-paint palette; null while the interface has none.
ColorPalette* CreatePalette();

}  // namespace PainterContext

}  // namespace Tessary
