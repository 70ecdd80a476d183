/*
 * Turns an encoded picture in memory into tightly packed RGBA frames with a delay for each.
 * SDL_image decodes all the frames at once, then CopyRgba converts and copies them one by one, so
 * the result holds no SDL memory.
 */
#include "platform/animation_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace Platform {
namespace {

struct AnimationDeleter {
  void operator()(IMG_Animation* animation) const { IMG_FreeAnimation(animation); }
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

Image CopyRgba(SDL_Surface* frame) {
  // RGBA32 names the byte order in memory, R first, whatever the machine's endianness.
  const std::unique_ptr<SDL_Surface, SurfaceDeleter> rgba(SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) return {};
  Image image{.Width = rgba->w, .Height = rgba->h};
  const std::size_t rowBytes = static_cast<std::size_t>(image.Width) * 4;
  image.Pixels.resize(rowBytes * static_cast<std::size_t>(image.Height));
  // SDL may pad its rows, so pitch can exceed rowBytes and one copy of the whole block would skew
  // the picture. A row of 3 pixels takes 12 bytes here whatever the pitch.
  for (int y = 0; y < image.Height; ++y)
    std::memcpy(image.Pixels.data() + rowBytes * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(rgba->pitch) * y,
                rowBytes);
  SDL_UnlockSurface(rgba.get());
  return image;
}

}  // namespace

Animation DecodeAnimation(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return {};
  // The 1 hands the stream to SDL_image, which closes it even when loading fails.
  const std::unique_ptr<IMG_Animation, AnimationDeleter> loaded(IMG_LoadAnimation_RW(stream, 1));
  if (!loaded || loaded->count <= 0) return {};
  Animation animation{.Width = loaded->w, .Height = loaded->h};
  for (int i = 0; i < loaded->count; ++i) {
    Image frame = CopyRgba(loaded->frames[i]);
    // One frame of a different size discards the whole animation, not just that frame.
    if (frame.Width != animation.Width || frame.Height != animation.Height) return {};
    animation.Frames.push_back(std::move(frame));
    // A delay of 0 is how many encoders spell "as fast as the viewer likes"; viewers show such frames for 100 ms.
    animation.DelaysMs.push_back(loaded->delays[i] > 0 ? loaded->delays[i] : 100);
  }
  return animation;
}

}  // namespace Platform
