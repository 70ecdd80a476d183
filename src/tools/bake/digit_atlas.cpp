/*
 * Bakes the ten digits into a strip of distance-field cells. A face is first sized so that its 0
 * has the wanted height; each digit is then rendered enlarged, cut to a hard mask and set into its
 * cell, and the cell's signed distances are averaged down to texels and stored as bytes. The
 * spacing ratio comes from the same sizing and rendering, so it agrees with the atlas.
 */
#include "tools/bake/digit_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/core/failure.h"
#include "engine/text/font_face.h"
#include "engine/text/font_library.h"
#include "tools/bake/distance_field.h"

namespace Tessary {
namespace {

/// The glyph of `character` rendered at the face's current size, as a coverage mask.
struct GlyphMask {
  // 1 where the renderer covered at least half the pixel, else 0.
  ByteGrid Mask;
  // Offsets in pixels from the pen position on the baseline: Left to the first column, Top up to
  // the first row.
  int Left = 0, Top = 0;
  float Advance = 0;
};

GlyphMask Render(FT_Face face, char character) {
  if (FT_Load_Char(face, static_cast<FT_ULong>(character), FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
    throw Engine::FormatError(std::string("the number font has no digit ") + character);
  const FT_GlyphSlot slot = face->glyph;
  GlyphMask glyph{ByteGrid(static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)),
                  slot->bitmap_left, slot->bitmap_top, static_cast<float>(slot->advance.x) / 64};
  // Rows lie `pitch` bytes apart, which can differ from the width. The copy is needed because the
  // next load into this face overwrites its glyph slot.
  for (int y = 0; y < glyph.Mask.Height; ++y)
    for (int x = 0; x < glyph.Mask.Width; ++x)
      glyph.Mask.At(x, y) = slot->bitmap.buffer[y * slot->bitmap.pitch + x] >= 128 ? 1 : 0;
  return glyph;
}

/// The face of the style's family, sized so that the 0 stands `height` pixels tall.
FT_Face SizedFace(const Engine::FontLibrary& fonts, const DigitAtlasStyle& style, float height) {
  // Glyph height grows with size, so one probe is enough: if the 0 measures 168 at size 240, 240 *
  // 240 / 168 is about 343, where it measures 240.
  const Engine::FontFace& face = fonts.Face({.Family = style.Family, .Weight = Engine::FontWeight::Bold});
  FT_Face probe = face.SizedHandle(height);
  FT_Load_Char(probe, '0', FT_LOAD_NO_HINTING);
  const float zeroHeight = static_cast<float>(probe->glyph->metrics.height) / 64;
  if (zeroHeight <= 0) throw Engine::FormatError("the number font's 0 has no height");
  return face.SizedHandle(height * height / zeroHeight);
}

}  // namespace

float DigitAdvanceRatio(const DigitAtlasStyle& style) {
  const Engine::FontLibrary fonts = Engine::FontLibrary::Standard();
  const float height = static_cast<float>(style.DigitHeight * style.Supersample);
  FT_Face face = SizedFace(fonts, style, height);
  return Render(face, '0').Advance / height;
}

Platform::Image BuildDigitAtlas(const DigitAtlasStyle& style) {
  const Engine::FontLibrary fonts = Engine::FontLibrary::Standard();
  const int scale = style.Supersample;
  const float height = static_cast<float>(style.DigitHeight * scale);
  FT_Face face = SizedFace(fonts, style, height);

  Platform::Image atlas{style.CellWidth * 10, style.CellHeight,
                        std::vector<uint8_t>(static_cast<size_t>(style.CellWidth) * 10 * style.CellHeight * 4, 0)};
  // With the defaults a cell is 256 x 384 samples and the baseline 312, so a 240-high 0 starts at
  // row 72 and its middle is 192.
  const int cellWidth = style.CellWidth * scale, cellHeight = style.CellHeight * scale;
  // The 0's middle at the cell's middle: the baseline lies half the digit height below it.
  const int baseline = (cellHeight + static_cast<int>(height)) / 2;
  for (int digit = 0; digit < 10; ++digit) {
    const GlyphMask glyph = Render(face, static_cast<char>('0' + digit));
    ByteGrid cell(cellWidth, cellHeight);
    const int originX = static_cast<int>(std::lround((cellWidth - glyph.Advance) / 2)) + glyph.Left;
    const int originY = baseline - glyph.Top;
    // Parts that reach past the cell are cut off, so a digit cannot spill into its neighbour.
    for (int y = 0; y < glyph.Mask.Height; ++y)
      for (int x = 0; x < glyph.Mask.Width; ++x)
        if (glyph.Mask.At(x, y) && cell.Contains(originX + x, originY + y)) cell.At(originX + x, originY + y) = 1;
    const FloatGrid distance = SignedDistance(cell);
    for (int y = 0; y < style.CellHeight; ++y)
      for (int x = 0; x < style.CellWidth; ++x) {
        float sum = 0;
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) sum += distance.At(x * scale + dx, y * scale + dy);
        // scale^2 makes the mean of the samples, one more scale turns sample lengths into texels:
        // at scale 4, sixteen distances of 8 sum to 128, and 128 / 64 is 2 texels. With a Spread
        // of 8 that is 0.625, stored as 159.
        const float texels = sum / static_cast<float>(scale * scale * scale);
        const float value = std::clamp(0.5F + texels / (2.0F * static_cast<float>(style.Spread)), 0.0F, 1.0F);
        const auto byte = static_cast<uint8_t>(std::lround(value * 255));
        const size_t column = static_cast<size_t>(digit) * style.CellWidth + x;
        uint8_t* pixel = &atlas.Pixels[(static_cast<size_t>(y) * atlas.Width + column) * 4];
        pixel[0] = pixel[1] = pixel[2] = byte;
        pixel[3] = 255;
      }
  }
  return atlas;
}

}  // namespace Tessary
