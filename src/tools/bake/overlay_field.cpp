/*
 * Turns a layout's area ids and masks into one RGBA picture of encoded distances. BuildOverlay
 * marks the cells where ids change, joins the distance to them with the ink, and prepares glint
 * and stone the same way. Until the last loop everything is in design units on the fine grid,
 * negative inside; there Sample reads each field at the output pixel's centre and `encode` flips
 * the sign and packs it into a byte.
 */
#include "tools/bake/overlay_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/failure.h"
#include "tools/bake/distance_field.h"

namespace Tessary {
namespace {

/// Bilinear sample at a continuous position in pixel units (pixel p's centre at p + 0.5).
float Sample(const FloatGrid& field, float x, float y) {
  // At a pixel's own centre this gives that cell's value exactly; beyond the outermost centres the
  // edge cell's value is held.
  const float fx = std::clamp(x - 0.5F, 0.0F, field.Width - 1.0F), fy = std::clamp(y - 0.5F, 0.0F, field.Height - 1.0F);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, field.Width - 1), y1 = std::min(y0 + 1, field.Height - 1);
  const float tx = fx - x0, ty = fy - y0;
  const float top = field.At(x0, y0) * (1 - tx) + field.At(x1, y0) * tx;
  const float bottom = field.At(x0, y1) * (1 - tx) + field.At(x1, y1) * tx;
  return top * (1 - ty) + bottom * ty;
}

/// Negative inside the mask, in design units.
FloatGrid Inside(const ByteGrid& mask, float unitsPerPixel) {
  FloatGrid field = SignedDistance(mask);
  for (float& value : field.Cells) value *= -unitsPerPixel;
  return field;
}

}  // namespace

Platform::Image BuildOverlay(const AreaLayout& layout, int size, const OverlayStyle& style) {
  const IndexGrid& ids = layout.Ids;
  if (size <= 0 || ids.Width % size != 0) throw Engine::ArgumentError("the overlay must divide the fine grid");
  const float unitsPerPixel = static_cast<float>(layout.UnitsPerPixel);

  ByteGrid edge(ids.Width, ids.Height);
  for (int y = 0; y < ids.Height; ++y)
    for (int x = 0; x < ids.Width; ++x) {
      const int32_t id = ids.At(x, y);
      // Both cells beside a border are marked, but the grid's own rim is not a border.
      edge.At(x, y) = (x > 0 && ids.At(x - 1, y) != id) || (x + 1 < ids.Width && ids.At(x + 1, y) != id) ||
                      (y > 0 && ids.At(x, y - 1) != id) || (y + 1 < ids.Height && ids.At(x, y + 1) != id);
    }
  FloatGrid lines(ids.Width, ids.Height);
  {
    const DistanceField toEdge = ComputeDistanceField(edge);
    const FloatGrid ink = Inside(layout.Ink, unitsPerPixel);
    for (size_t i = 0; i < lines.Size(); ++i) {
      // A marked cell's centre lies half a pixel from the border itself, hence the 0.5.
      const float line =
          (std::sqrt(toEdge.Squared.Cells[i]) + 0.5F) * unitsPerPixel - static_cast<float>(style.LineHalfWidth);
      // With negative inside, the smaller distance is the union of both shapes.
      lines.Cells[i] = std::min(line, ink.Cells[i]);
    }
  }
  const FloatGrid glint = Inside(layout.Glint, unitsPerPixel);
  const FloatGrid stone = Inside(layout.Stone, unitsPerPixel);

  const auto encode = [&](float distance) {
    // With a Spread of 4, distance 0 gives 128, -4 gives 255 and 2 gives 64.
    const float value = std::clamp(0.5F - distance / (2 * static_cast<float>(style.Spread)), 0.0F, 1.0F);
    return static_cast<uint8_t>(std::lround(value * 255));
  };
  Platform::Image image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
  const float step = static_cast<float>(ids.Width) / size;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // With a step of 4, output pixel 0 samples at 2.0, midway between the centres of fine pixels
      // 1 and 2.
      const float fx = (x + 0.5F) * step, fy = (y + 0.5F) * step;
      uint8_t* pixel = &image.Pixels[(static_cast<size_t>(y) * size + x) * 4];
      pixel[0] = encode(Sample(lines, fx, fy));
      pixel[1] = encode(Sample(glint, fx, fy));
      pixel[2] = encode(Sample(stone, fx, fy));
      pixel[3] = 255;
    }
  return image;
}

}  // namespace Tessary
