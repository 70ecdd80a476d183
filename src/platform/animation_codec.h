#pragma once

#include <string_view>
#include <vector>

#include "platform/image_codec.h"

namespace Platform {

/// The frames of an animated picture, each an RGBA8 image of the same size, and how long each stays on screen.
struct Animation {
  int Width = 0;
  int Height = 0;
  std::vector<Image> Frames;
  /// Milliseconds per frame, one entry a frame.
  std::vector<int> DelaysMs;

  bool Empty() const { return Frames.empty(); }
};

/// Decodes an animated GIF or WebP; a still picture gives one frame. Bytes that are not a picture give an empty
/// Animation.
Animation DecodeAnimation(std::string_view bytes);

}  // namespace Platform
