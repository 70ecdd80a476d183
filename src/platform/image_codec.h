#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// RGBA8 pixels, four bytes each, rows from the top of the picture down (unlike GL textures, which count from the
/// bottom).
struct Image {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;

  bool Empty() const { return Width <= 0 || Height <= 0; }
};

/// The frames of an animated picture, each an RGBA8 image of the same size, and how long each stays on screen.
struct Animation {
  int Width = 0;
  int Height = 0;
  std::vector<Image> Frames;
  /// Milliseconds per frame, one entry a frame.
  std::vector<int> DelaysMs;

  bool Empty() const { return Frames.empty(); }
};

/// Decodes PNG or JPEG bytes. A picture without alpha comes back opaque. Bytes that are not a whole image give an
/// empty Image.
Image DecodeImage(std::string_view bytes);

/// Decodes an animated GIF or WebP; a still picture gives one frame. Bytes that are not a picture give an empty
/// Animation.
Animation DecodeAnimation(std::string_view bytes);

/// Encodes as a PNG with alpha. Empty when `image` is empty or its pixel count does not match its size.
std::string EncodePng(const Image& image);

}  // namespace Platform
