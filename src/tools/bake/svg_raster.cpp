/*
 * Parses SVG text with librsvg, draws it with Cairo into an image surface and copies the pixels
 * into a grid. Each library object gets an owner as it is made, so a throw at a later step
 * releases whatever exists by then.
 */
#include "tools/bake/svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

#include "engine/core/failure.h"

namespace Tessary {

Grid<uint32_t> RenderSvg(const std::string& svgText, int size, const std::string& where) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svgText.data()), svgText.size(), &error);
  if (!handle) {
    // The message is copied first, because freeing the error frees its text too.
    const std::string message = error ? error->message : "unknown reason";
    if (error) g_error_free(error);
    throw Engine::FormatError(where + ": not a readable SVG: " + message);
  }
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> owner(handle, g_object_unref);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surfaceOwner(surface, cairo_surface_destroy);
  cairo_t* cairo = cairo_create(surface);
  // Declared last, so the context is destroyed before the surface it draws on.
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairoOwner(cairo, cairo_destroy);

  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  if (!rsvg_handle_render_document(handle, cairo, &viewport, &error)) {
    const std::string message = error ? error->message : "unknown reason";
    if (error) g_error_free(error);
    throw Engine::FormatError(where + ": cannot be drawn: " + message);
  }
  // Cairo requires pending drawing to be flushed before the pixels are read directly.
  cairo_surface_flush(surface);

  Grid<uint32_t> pixels(size, size);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Copied row by row, because the distance between rows is Cairo's choice and is given in bytes.
  for (int y = 0; y < size; ++y)
    std::memcpy(&pixels.At(0, y), data + static_cast<ptrdiff_t>(y) * stride, static_cast<size_t>(size) * 4);
  return pixels;
}

}  // namespace Tessary
