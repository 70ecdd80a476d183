/*
 * Turns encoded pictures into RGBA8 pixels and back through SDL_image. Decoding wraps the bytes in
 * a memory stream, loads SDL surfaces from it and copies each through CopyRgba into an Image that
 * owns its pixels. Encoding wraps an Image's pixels in a surface and lets SDL_image write the PNG
 * through StringSink into a string. A failure at any step gives an empty result, with no reason
 * attached.
 */
#include "platform/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace Platform {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct AnimationDeleter {
  // Frees the frames along with the animation, so DecodeAnimation only borrows them.
  void operator()(IMG_Animation* animation) const { IMG_FreeAnimation(animation); }
};

/// The surface's pixels as RGBA8 rows from the top; empty when it cannot be converted.
Image CopyRgba(SDL_Surface* surface) {
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, whatever its endianness.
  const Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || SDL_LockSurface(rgba.get()) != 0) return {};
  Image image{.Width = rgba->w, .Height = rgba->h};
  const std::size_t rowBytes = static_cast<std::size_t>(image.Width) * 4;
  image.Pixels.resize(rowBytes * static_cast<std::size_t>(image.Height));
  // Rows are copied one by one because a surface may pad them: pitch can be more than width times
  // 4.
  for (int y = 0; y < image.Height; ++y)
    std::memcpy(image.Pixels.data() + rowBytes * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(rgba->pitch) * y,
                rowBytes);
  SDL_UnlockSurface(rgba.get());
  return image;
}

void StartCodecs() {
  // The static runs IMG_Init once, even with several threads calling. Its result is not needed, as
  // a missing codec shows up as a failed load or save.
  static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  (void)started;
}

/// An SDL stream that appends to a string; seeking within what is written is allowed.
struct StringSink {
  std::string* Bytes;
  std::size_t Position = 0;

  static Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).Bytes->size()); }

  static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    StringSink& sink = Of(stream);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.Position)
                                                : static_cast<Sint64>(sink.Bytes->size());
    // With 100 bytes written, an offset of -10 from the end leads to 90.
    const Sint64 target = base + offset;
    if (target < 0) return -1;
    sink.Position = static_cast<std::size_t>(target);
    return target;
  }

  static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }

  static size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    StringSink& sink = Of(stream);
    const std::size_t length = size * count;
    // Grows only by what passes the end: 20 bytes written at 90 of 100 replace ten and make the
    // size 110.
    if (sink.Bytes->size() < sink.Position + length) sink.Bytes->resize(sink.Position + length);
    std::memcpy(sink.Bytes->data() + sink.Position, data, length);
    sink.Position += length;
    // SDL 2 expects the number of objects written, not of bytes.
    return count;
  }

  static int Close(SDL_RWops*) { return 0; }

  static StringSink& Of(SDL_RWops* stream) { return *static_cast<StringSink*>(stream->hidden.unknown.data1); }
};

}  // namespace

Image DecodeImage(std::string_view bytes) {
  StartCodecs();
  // The stream reads the caller's bytes in place. Empty input gives no stream, and so an empty
  // Image.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return {};
  // The 1 hands the stream over to SDL_image, which closes it on failure too.
  const Surface loaded(IMG_Load_RW(stream, 1));
  if (!loaded) return {};
  return CopyRgba(loaded.get());
}

Animation DecodeAnimation(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return {};
  const std::unique_ptr<IMG_Animation, AnimationDeleter> loaded(IMG_LoadAnimation_RW(stream, 1));
  if (!loaded || loaded->count <= 0) return {};
  Animation animation{.Width = loaded->w, .Height = loaded->h};
  for (int i = 0; i < loaded->count; ++i) {
    Image frame = CopyRgba(loaded->frames[i]);
    // A frame that failed to convert has size 0 by 0, so it also rejects the whole animation here.
    if (frame.Width != animation.Width || frame.Height != animation.Height) return {};
    animation.Frames.push_back(std::move(frame));
    // A delay of 0 is how many encoders spell "as fast as the viewer likes"; viewers show such frames for 100 ms.
    animation.DelaysMs.push_back(loaded->delays[i] > 0 ? loaded->delays[i] : 100);
  }
  return animation;
}

std::string EncodePng(const Image& image) {
  // SDL trusts the stated size, so a wrong count would make it read past the pixels. A 2 by 2
  // image needs exactly 16 bytes.
  if (image.Empty() || image.Pixels.size() != static_cast<std::size_t>(image.Width) * image.Height * 4) return {};
  StartCodecs();
  // SDL only reads the pixels while saving; the cast does not lead to a write.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.Pixels.data()), image.Width,
                                                           image.Height, 32, image.Width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return {};

  std::string bytes;
  StringSink sink{&bytes};
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return {};
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->size = StringSink::Size;
  stream->seek = StringSink::Seek;
  stream->read = StringSink::Read;
  stream->write = StringSink::Write;
  stream->close = StringSink::Close;
  // StringSink::Of finds the sink through this pointer, so it must be set before SDL_image uses
  // the stream.
  stream->hidden.unknown.data1 = &sink;
  // The 0 keeps the stream ours; it came from SDL_AllocRW and is released with SDL_FreeRW on
  // success and failure alike.
  const int saved = IMG_SavePNG_RW(surface.get(), stream, 0);
  SDL_FreeRW(stream);
  // Drops whatever part of the PNG was already written.
  if (saved != 0) return {};
  return bytes;
}

}  // namespace Platform
