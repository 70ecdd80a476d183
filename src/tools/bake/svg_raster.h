#pragma once

#include <cstdint>
#include <string>

#include "tools/bake/grid.h"

namespace Tessary {

/// Renders SVG text over a square of `size` x `size` pixels, the document's view box filling it. Each cell holds the
/// pixel as 0xAARRGGBB, premultiplied. Throws `FormatError` starting with `where` when the text is not an SVG the
/// renderer takes.
Grid<uint32_t> RenderSvg(const std::string& svgText, int size, const std::string& where);

}  // namespace Tessary
