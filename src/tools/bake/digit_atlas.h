#pragma once

#include <string>

#include "platform/image_codec.h"

namespace Tessary {

/// The digits 0 to 9 as signed distance fields, for numbers drawn on the rock's surface by its shader.
///
/// Ten cells of `CellWidth` x `CellHeight` texels side by side, digit d in cell d. Each holds the digit's distance
/// field in red, green and blue (0.5 on the glyph's edge, more inside, `Spread` texels to 0 or 1), alpha 255.
/// Every digit stands on one baseline and is `DigitHeight` texels from the baseline to the top of the 0, centred
/// in its cell both ways (half the cell's height is the middle of the 0); each cell's middle is the middle of the
/// digit's advance.
struct DigitAtlasStyle {
  std::string Family = "Quicksand";
  int CellWidth = 64;
  int CellHeight = 96;
  int DigitHeight = 60;
  int Spread = 8;
  /// Glyphs are drawn this many times larger before their fields are measured.
  int Supersample = 4;
};

/// The atlas picture, rows from the top. Throws what `Engine::FontLibrary::Standard` throws without the fonts.
Platform::Image BuildDigitAtlas(const DigitAtlasStyle& style = {});

/// Advance of a digit over `DigitHeight`, the same for every digit: the spacing the shader sets them at.
float DigitAdvanceRatio(const DigitAtlasStyle& style = {});

}  // namespace Tessary
