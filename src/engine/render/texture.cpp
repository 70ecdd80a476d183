/*
 * Keeps a GL texture and, when pixels are set from the CPU, a copy of its texels with the bottom
 * row first. Setters write to that copy and grow dirty_; nothing reaches the GPU until Apply,
 * which sends the whole copy the first time and only the dirty rectangle afterwards. The copy can
 * be dropped to save memory, after which reads throw until pixels are set again. Changes to
 * storage, sampling or uploaded texels take a new version_.
 */
#include "engine/render/texture.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/render/gl.h"

namespace Engine {
namespace {

struct GlFormat {
  GLenum internal, format, type;
};

GlFormat ToGl(TextureFormat format) {
  switch (format) {
    case TextureFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    // The CPU side holds full 32-bit floats, and GL narrows them to half floats during the upload.
    case TextureFormat::RGBA16F: return {GL_RGBA16F, GL_RGBA, GL_FLOAT};
    case TextureFormat::RGBA8: break;
  }
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

GLint MinFilter(FilterMode filter, bool mipmaps) {
  switch (filter) {
    // With mipmaps, Point and Bilinear both pick the nearest level and only Trilinear blends two.
    // Without them Trilinear is the same as Bilinear.
    case FilterMode::Point: return mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    case FilterMode::Bilinear: return mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    case FilterMode::Trilinear: return mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  }
  return GL_NEAREST;
}

int LevelCount(int width, int height) {
  // Counts the halvings of the longer side down to 1. For 300x20 that is 300, 150, 75, 37, 18, 9,
  // 4, 2, 1: nine levels, and bit_width(300) is 9.
  return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height))));
}

}  // namespace

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureSettings settings) {
  return std::make_shared<Texture>(width, height, settings);
}

std::shared_ptr<Texture> Texture::FromImage(int width, int height, std::span<const uint8_t> rgbaTopDown,
                                            TextureSettings settings) {
  // The input is four bytes per texel, so whatever format the caller asked for is overridden.
  settings.Format = TextureFormat::RGBA8;
  auto texture = Create(width, height, settings);
  const size_t row = static_cast<size_t>(width) * 4;
  if (rgbaTopDown.size() != row * static_cast<size_t>(height)) {
    throw ArgumentError(
        fmt::format("A {}x{} image needs {} bytes, not {}", width, height, row * height, rgbaTopDown.size()));
  }
  texture->pixels_.resize(rgbaTopDown.size());
  for (int y = 0; y < height; ++y) {
    // Image files start at the top row and GL at the bottom, so rows are flipped: in an image of
    // height 3, row 0 here comes from input row 2.
    std::memcpy(texture->pixels_.data() + row * static_cast<size_t>(y),
                rgbaTopDown.data() + row * static_cast<size_t>(height - 1 - y), row);
  }
  texture->Apply();
  return texture;
}

Texture::Texture(int width, int height, TextureSettings settings)
    : width_(width), height_(height), settings_(settings) {
  if (width < 1 || height < 1) throw ArgumentError(fmt::format("A texture can't be {}x{}", width, height));
  if (settings.Format == TextureFormat::RGBA16F && settings.Mipmaps) {
    throw NotSupportedError("RGBA16F textures have no mipmaps: building them needs a renderable half-float format");
  }
  // Reached only with a valid size and format, so no GL object is made for a rejected texture.
  AllocateStorage();
}

void Texture::AllocateStorage() {
  // glTexStorage2D storage is immutable, so allocating again needs a new GL name. Assigning the
  // handle replaces the former one.
  texture_ = GpuHandle(GpuObjectKind::Texture, Gl::MakeTexture());
  // Binds here go to this one unit, leaving the bindings of the other units as they were.
  glActiveTexture(Gl::kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
  const GlFormat gl = ToGl(settings_.Format);
  glTexStorage2D(GL_TEXTURE_2D, settings_.Mipmaps ? LevelCount(width_, height_) : 1, gl.internal, width_, height_);
  Gl::ThrowOnError(fmt::format("Allocating a {}x{} texture", width_, height_));
  ApplySampling();
  // New storage has undefined contents, so the next Apply must send every texel, whatever dirty_
  // says.
  uploadedAll_ = false;
  dirty_ = {};
}

void Texture::ApplySampling() {
  // Without storage the setters only record the setting; AllocateStorage applies it later.
  if (!texture_) return;
  version_ = NextGpuSerial();
  glActiveTexture(Gl::kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
  const GLint wrap = settings_.Wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinFilter(settings_.Filter, settings_.Mipmaps));
  // Magnification never uses mipmaps, so GL accepts just these two filters here.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, settings_.Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
}

void Texture::SetFilter(FilterMode filter) {
  settings_.Filter = filter;
  ApplySampling();
}

void Texture::SetWrap(WrapMode wrap) {
  settings_.Wrap = wrap;
  ApplySampling();
}

int Texture::BytesPerTexel() const {
  switch (settings_.Format) {
    case TextureFormat::R8: return 1;
    // The size in the CPU copy, four 32-bit floats, not the 8 bytes the GPU stores.
    case TextureFormat::RGBA16F: return 16;
    case TextureFormat::RGBA8: break;
  }
  return 4;
}

void Texture::EnsurePixels() {
  if (pixels_.empty()) {
    // A new copy starts as zeros, not as what the GPU holds. Setting one pixel after ReleasePixels
    // therefore makes the next Apply write zeros to all the others.
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * BytesPerTexel(), 0);
    uploadedAll_ = false;
  }
}

size_t Texture::Offset(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    throw RangeError(fmt::format("Texel ({}, {}) is outside a {}x{} texture", x, y, width_, height_));
  }
  // In a 4x4 RGBA8 texture, texel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * BytesPerTexel();
}

void Texture::WriteTexel(size_t offset, Color32 pixel) {
  uint8_t* texel = pixels_.data() + offset;
  switch (settings_.Format) {
    case TextureFormat::R8: texel[0] = pixel.r; break;
    case TextureFormat::RGBA8: std::memcpy(texel, &pixel, 4); break;
    // The two overloads hand over to each other by format: float texels are written by the Color
    // one, byte texels by this one. Each format must be handled in exactly one of them, or the
    // calls would never end.
    case TextureFormat::RGBA16F: WriteTexel(offset, pixel.ToColor()); break;
  }
}

void Texture::WriteTexel(size_t offset, Color pixel) {
  if (settings_.Format != TextureFormat::RGBA16F) return WriteTexel(offset, Color32::From(pixel));
  const float channels[4] = {pixel.r, pixel.g, pixel.b, pixel.a};
  std::memcpy(pixels_.data() + offset, channels, sizeof channels);
}

void Texture::SetPixels(std::span<const Color32> pixels) {
  if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
    throw ArgumentError(
        fmt::format("A {}x{} texture takes {} pixels, not {}", width_, height_, width_ * height_, pixels.size()));
  }
  EnsurePixels();
  const size_t step = BytesPerTexel();
  if (settings_.Format == TextureFormat::RGBA8) {
    // Relies on Color32 being exactly four bytes in r, g, b, a order, the layout of an RGBA8
    // texel.
    std::memcpy(pixels_.data(), pixels.data(), pixels_.size());
  } else {
    for (size_t index = 0; index < pixels.size(); ++index) WriteTexel(index * step, pixels[index]);
  }
  dirty_ = PixelRect::Of(Size());
}

void Texture::SetPixels(std::span<const Color> pixels) {
  if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
    throw ArgumentError(
        fmt::format("A {}x{} texture takes {} pixels, not {}", width_, height_, width_ * height_, pixels.size()));
  }
  EnsurePixels();
  const size_t step = BytesPerTexel();
  for (size_t index = 0; index < pixels.size(); ++index) WriteTexel(index * step, pixels[index]);
  dirty_ = PixelRect::Of(Size());
}

void Texture::SetPixelData(std::span<const uint8_t> data) {
  const size_t expected = static_cast<size_t>(width_) * static_cast<size_t>(height_) * BytesPerTexel();
  if (data.size() != expected) {
    throw ArgumentError(fmt::format("A {}x{} texture takes {} bytes, not {}", width_, height_, expected, data.size()));
  }
  // Replaces the copy outright, so EnsurePixels and its zero fill aren't needed. The bytes must
  // already be in the texture's format, bottom row first.
  pixels_.assign(data.begin(), data.end());
  dirty_ = PixelRect::Of(Size());
}

void Texture::SetPixel(int x, int y, Color32 pixel) {
  // Checked before EnsurePixels, so a position out of range throws without allocating a copy.
  const size_t offset = Offset(x, y);
  EnsurePixels();
  WriteTexel(offset, pixel);
  // One rectangle covers all changes: setting (1, 1) and (5, 3) makes the next Apply send 5x3
  // texels, not two.
  dirty_ = dirty_.Union({x, y, 1, 1});
}

void Texture::SetPixel(int x, int y, Color pixel) {
  const size_t offset = Offset(x, y);
  EnsurePixels();
  WriteTexel(offset, pixel);
  dirty_ = dirty_.Union({x, y, 1, 1});
}

Color32 Texture::GetPixel(int x, int y) const {
  const size_t offset = Offset(x, y);
  if (pixels_.empty()) throw InvalidOperationError("This texture keeps no CPU copy of its texels");
  const uint8_t* texel = pixels_.data() + offset;
  switch (settings_.Format) {
    // Fills the missing channels as GL does when sampling a red texture: green and blue 0, alpha
    // full.
    case TextureFormat::R8: return {texel[0], 0, 0, 255};
    case TextureFormat::RGBA16F: {
      float channels[4];
      std::memcpy(channels, texel, sizeof channels);
      return Color32::From({channels[0], channels[1], channels[2], channels[3]});
    }
    case TextureFormat::RGBA8: break;
  }
  return {texel[0], texel[1], texel[2], texel[3]};
}

std::vector<uint8_t> Texture::GetImageBytes() const {
  const std::vector<Color32> pixels = GetPixels();
  std::vector<uint8_t> bytes(pixels.size() * 4);
  for (int y = 0; y < height_; ++y) {
    // Undoes the flip of FromImage, so the bytes come out top row first.
    const Color32* row = pixels.data() + static_cast<size_t>(height_ - 1 - y) * width_;
    uint8_t* out = bytes.data() + static_cast<size_t>(y) * width_ * 4;
    for (int x = 0; x < width_; ++x) {
      uint8_t* texel = out + static_cast<size_t>(x) * 4;
      texel[0] = row[x].r;
      texel[1] = row[x].g;
      texel[2] = row[x].b;
      texel[3] = row[x].a;
    }
  }
  return bytes;
}

std::vector<Color32> Texture::GetPixels() const {
  if (pixels_.empty()) throw InvalidOperationError("This texture keeps no CPU copy of its texels");
  std::vector<Color32> result(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  if (settings_.Format == TextureFormat::RGBA8) {
    std::memcpy(result.data(), pixels_.data(), pixels_.size());
    return result;
  }
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) result[static_cast<size_t>(y) * width_ + x] = GetPixel(x, y);
  }
  return result;
}

void Texture::ReleasePixels() {
  pixels_.clear();
  // clear alone keeps the capacity; this asks for the memory back. The GPU texture isn't touched.
  pixels_.shrink_to_fit();
  dirty_ = {};
}

void Texture::Apply() {
  if (pixels_.empty()) throw InvalidOperationError("Apply needs the texture's CPU copy: set its pixels first");
  // With nothing changed since the last Apply, dirty_ is empty and Upload returns at once, leaving
  // version_ as it was.
  Upload(uploadedAll_ ? dirty_ : PixelRect::Of(Size()));
  uploadedAll_ = true;
  dirty_ = {};
}

void Texture::Apply(PixelRect rect) {
  if (pixels_.empty()) throw InvalidOperationError("Apply needs the texture's CPU copy: set its pixels first");
  // Leaves dirty_ and uploadedAll_ alone, so a later plain Apply still sends everything it would
  // have sent. The part of the rectangle outside the texture is cut off.
  Upload(rect.Intersect(PixelRect::Of(Size())));
}

void Texture::Upload(PixelRect rect) {
  if (rect.Empty() || !texture_) return;
  version_ = NextGpuSerial();
  const GlFormat gl = ToGl(settings_.Format);
  glActiveTexture(Gl::kUploadUnit);
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
  // Rows are packed tightly. An R8 texture 5 wide has 5-byte rows, which GL's default alignment of
  // 4 would read as 8 bytes apart.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The pointer is to the whole copy, so GL needs its full row width and the rectangle's corner to
  // find the texels within it.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, rect.x);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, rect.y);
  glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.width, rect.height, gl.format, gl.type, pixels_.data());
  // Unpack settings are shared by the whole context, so they go back to GL's defaults for the next
  // upload, which may assume them.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Rebuilds every smaller level from level 0, even after an upload of one texel, so many small
  // Apply calls on a mipmapped texture are costly.
  if (settings_.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace Engine
