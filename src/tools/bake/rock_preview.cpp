/*
 * Draws flat pictures of a rock from its baked data. WritePreviews has Compose paint a square part
 * of the design, DrawNumbers letter it, Shrink average it down and Save write it. Compose takes
 * flat colours from the nearest texel of the reference image and lays lines, glints and the
 * outline over them from the distances stored in the overlay. Compose and DrawNumbers must be
 * given the same part of the design, or the numbers drift off their areas.
 */
#include "tools/bake/rock_preview.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/failure.h"
#include "tools/bake/png_file.h"

namespace Tessary {
namespace {

struct Rgbf {
  float R, G, B;
};

Rgbf Mix(Rgbf a, Rgbf b, float t) { return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t}; }

constexpr Rgbf kUnpainted{0.93F, 0.91F, 0.87F};
constexpr Rgbf kLine{0.16F, 0.14F, 0.13F};
constexpr Rgbf kGlint{1, 1, 1};
constexpr Rgbf kBackground{0.74F, 0.86F, 0.76F};
constexpr Rgbf kBareStone{0.84F, 0.82F, 0.78F};

// Reads one channel between pixels, as 0 to 1, by blending the four nearest. Pixel centres lie at
// halves: x = 10.5 gives pixel 10 alone, x = 11 half of 10 and half of 11. Past the border the
// edge pixels repeat.
float Field(const Platform::Image& overlay, int channel, float x, float y) {
  const float fx = std::clamp(x - 0.5F, 0.0F, overlay.Width - 1.0F),
              fy = std::clamp(y - 0.5F, 0.0F, overlay.Height - 1.0F);
  const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
  const int x1 = std::min(x0 + 1, overlay.Width - 1), y1 = std::min(y0 + 1, overlay.Height - 1);
  const float tx = fx - x0, ty = fy - y0;
  const auto at = [&](int px, int py) {
    return overlay.Pixels[(static_cast<size_t>(py) * overlay.Width + px) * 4 + channel] / 255.0F;
  };
  return (at(x0, y0) * (1 - tx) + at(x1, y0) * tx) * (1 - ty) + (at(x0, y1) * (1 - tx) + at(x1, y1) * tx) * ty;
}

/// A square picture of the design part [u0, u0 + span) x [v0, v0 + span) (v down), `size` pixels across.
Platform::Image Compose(const AreaLayout& layout, const AreaImage& reference, const Platform::Image& overlay,
                        const OverlayStyle& style, bool painted, int size, float u0, float v0, float span) {
  const float viewSize = static_cast<float>(layout.UnitsPerPixel * layout.Ids.Width);
  const float unitsPerPixel = span * viewSize / size;
  // Turns a stored distance into the covered share of a picture pixel. The edge lies at 0.5 and
  // the blend is one picture pixel wide: with a Spread of 4 and 1 unit a pixel, 0.5 gives 0.5, and
  // 0.5625, half a unit inside, gives 1.
  const auto coverage = [&](float value) {
    const float distance = (0.5F - value) * 2 * static_cast<float>(style.Spread);
    return std::clamp(0.5F - distance / unitsPerPixel, 0.0F, 1.0F);
  };
  Platform::Image image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 255)};
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      const float u = u0 + (px + 0.5F) / size * span, v = v0 + (py + 0.5F) / size * span;
      const int tx = std::clamp(static_cast<int>(u * reference.Width), 0, reference.Width - 1);
      const int ty = std::clamp(static_cast<int>((1 - v) * reference.Height), 0, reference.Height - 1);
      const int id = reference.At(tx, ty);
      Rgbf color = kBareStone;
      if (id > 0) {
        // Id 0 is bare stone, so the area with id 1 sits at index 0.
        const Rgb paint = layout.Numbers[layout.Areas[id - 1].Number].Color;
        color = painted ? Rgbf{paint.R / 255.0F, paint.G / 255.0F, paint.B / 255.0F} : kUnpainted;
      }
      const float ox = u * overlay.Width, oy = v * overlay.Height;
      color = Mix(color, kLine, coverage(Field(overlay, 0, ox, oy)));
      color = Mix(color, kGlint, coverage(Field(overlay, 1, ox, oy)));
      // The background comes last, so it also hides lines and glints outside the stone. Adding
      // 0.25 moves the edge to a stored value of 0.25, half a Spread further out.
      color = Mix(kBackground, color, coverage(Field(overlay, 2, ox, oy) + 0.25F));
      uint8_t* pixel = &image.Pixels[(static_cast<size_t>(py) * size + px) * 4];
      pixel[0] = static_cast<uint8_t>(std::lround(color.R * 255));
      pixel[1] = static_cast<uint8_t>(std::lround(color.G * 255));
      pixel[2] = static_cast<uint8_t>(std::lround(color.B * 255));
    }
  return image;
}

// Averages blocks of factor by factor pixels; alpha stays 255. The picture must be square, as the
// height is taken from the width: 1024 with a factor of 8 gives 128.
Platform::Image Shrink(const Platform::Image& image, int factor) {
  const int size = image.Width / factor;
  Platform::Image small{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4, 255)};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy)
          for (int dx = 0; dx < factor; ++dx)
            sum += image.Pixels[((static_cast<size_t>(y) * factor + dy) * image.Width +
                                 static_cast<size_t>(x) * factor + dx) *
                                    4 +
                                c];
        small.Pixels[(static_cast<size_t>(y) * size + x) * 4 + c] = static_cast<uint8_t>(sum / (factor * factor));
      }
  return small;
}

/// Writes the numbers a fresh painting shows (1 for the first colour) at their areas' roomiest points.
void DrawNumbers(Platform::Image& image, const AreaLayout& layout, float u0, float v0, float span) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width, image.Height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Cairo keeps this format as native 32-bit words, blue first in memory on a little-endian
  // machine, so red and blue change places here and again on the way back. Rows step by the
  // stride, which may be wider than the pixels.
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      const uint8_t* p = &image.Pixels[(static_cast<size_t>(y) * image.Width + x) * 4];
      uint8_t* q = data + static_cast<ptrdiff_t>(y) * stride + static_cast<ptrdiff_t>(x) * 4;
      q[0] = p[2], q[1] = p[1], q[2] = p[0], q[3] = 255;
    }
  cairo_surface_mark_dirty(surface);
  cairo_t* cairo = cairo_create(surface);
  cairo_select_font_face(cairo, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_source_rgb(cairo, kLine.R, kLine.G, kLine.B);
  const float fine = static_cast<float>(layout.Ids.Width);
  // Picture pixels to a drawing unit: for a view of 1024 units the whole picture at 1024 pixels
  // gives 1, the zoom 640 / (0.15625 * 1024) = 4.
  const float pixelsPerUnit = image.Width / (span * static_cast<float>(layout.UnitsPerPixel) * fine);
  for (const LaidArea& area : layout.Areas) {
    const std::string text = std::to_string(area.Number + 1);
    // Height follows the area's room up to 44 units: a Room of 20 gives 22, and from 40 on it
    // stays at 44.
    const float height = std::min(area.Room * 1.1F, 44.0F) * pixelsPerUnit;
    cairo_set_font_size(cairo, height * 1.35F);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text.c_str(), &extents);
    const float x = ((area.Roomiest.x + 0.5F) / fine - u0) / span * image.Width;
    const float y = ((area.Roomiest.y + 0.5F) / fine - v0) / span * image.Height;
    // Text is placed by its origin, not its middle; taking off the bearing and half the extent
    // centres the inked box on the point.
    cairo_move_to(cairo, x - extents.x_bearing - extents.width / 2, y - extents.y_bearing - extents.height / 2);
    cairo_show_text(cairo, text.c_str());
  }
  cairo_destroy(cairo);
  // Pending drawing must reach the memory before it is read back. That memory belongs to the
  // surface, which is therefore destroyed last.
  cairo_surface_flush(surface);
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) {
      uint8_t* p = &image.Pixels[(static_cast<size_t>(y) * image.Width + x) * 4];
      const uint8_t* q = data + static_cast<ptrdiff_t>(y) * stride + static_cast<ptrdiff_t>(x) * 4;
      p[0] = q[2], p[1] = q[1], p[2] = q[0];
    }
  cairo_surface_destroy(surface);
}

void Save(const Platform::Image& image, const std::filesystem::path& file) {
  const std::string bytes = EncodeDataPng(image);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw Engine::GeneralError(file.string() + ": cannot be written");
}

}  // namespace

void WritePreviews(const AreaLayout& layout, const AreaImage& reference, const Platform::Image& overlay,
                   const OverlayStyle& style, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // Drawn at 1024 and averaged down, which smooths the picture and lets one drawing serve both
  // sizes.
  const Platform::Image finished = Compose(layout, reference, overlay, style, true, 1024, 0, 0, 1);
  Save(Shrink(finished, 2), folder / "finished.png");
  Save(Shrink(finished, 8), folder / "icon.png");
  Platform::Image unpainted = Compose(layout, reference, overlay, style, false, 1024, 0, 0, 1);
  DrawNumbers(unpainted, layout, 0, 0, 1);
  Save(Shrink(unpainted, 2), folder / "unpainted.png");
  // A 1024-pixel rock would show this part, 640 / 4096 of the view, on 160 pixels; 640 makes it
  // four times as large.
  Platform::Image zoom = Compose(layout, reference, overlay, style, false, 640, 0.42F, 0.42F, 640.0F / 4096);
  DrawNumbers(zoom, layout, 0.42F, 0.42F, 640.0F / 4096);
  Save(zoom, folder / "zoom.png");
}

}  // namespace Tessary
