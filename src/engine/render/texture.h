#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gpu_handle.h"
#include "engine/render/pixel_rect.h"

namespace Engine {

/// RGBA16F is filterable everywhere but renderable only through an extension, so render textures don't offer it.
enum class TextureFormat { RGBA8, R8, RGBA16F };
/// Trilinear without mipmaps samples as bilinear.
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

struct TextureSettings {
  TextureFormat Format = TextureFormat::RGBA8;
  /// Images want Bilinear; data textures (codes, lookup tables) want Point, which keeps every byte exact.
  FilterMode Filter = FilterMode::Bilinear;
  WrapMode Wrap = WrapMode::Clamp;
  bool Mipmaps = false;
};

/// A 2D GPU texture with an optional CPU copy of its texels. Rows count from the bottom: texel (0, 0) is the
/// bottom-left one, and texel data runs row by row upwards. Held through std::shared_ptr; identity is the address.
/// Colour values pass through untouched: no gamma conversion anywhere.
class Texture {
 public:
  /// Storage is allocated now; texels are undefined until uploaded. Needs a current GL context.
  /// Throws ArgumentError for a size below 1, NotSupportedError for RGBA16F with mipmaps.
  static std::shared_ptr<Texture> Create(int width, int height, TextureSettings settings = {});
  /// An RGBA8 image whose rows run from the top, as image files store them; flipped so that rows count from the
  /// bottom, uploaded, and kept on the CPU. `rgbaTopDown` holds width * height * 4 bytes.
  static std::shared_ptr<Texture> FromImage(int width, int height, std::span<const uint8_t> rgbaTopDown,
                                            TextureSettings settings = {});

  Texture(int width, int height, TextureSettings settings);
  Texture(Texture&&) noexcept = default;
  Texture& operator=(Texture&&) noexcept = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vector2Int Size() const { return {width_, height_}; }
  TextureFormat Format() const { return settings_.Format; }
  bool HasMipmaps() const { return settings_.Mipmaps; }
  FilterMode Filter() const { return settings_.Filter; }
  void SetFilter(FilterMode filter);
  WrapMode Wrap() const { return settings_.Wrap; }
  void SetWrap(WrapMode wrap);

  /// Bytes per texel of the CPU copy and uploads: RGBA8 4, R8 1, RGBA16F 16 (four floats).
  int BytesPerTexel() const;

  // The CPU copy. It exists from the first Set call (zeros elsewhere) until ReleasePixels. Setters change only the
  // copy; Apply uploads. R8 keeps the red channel and reads back as (r, 0, 0, 255), as shaders sample it.
  bool HasPixels() const { return !pixels_.empty(); }
  /// width * height texels, bottom row first. Throws ArgumentError for another count.
  void SetPixels(std::span<const Color32> pixels);
  void SetPixels(std::span<const Color> pixels);
  /// Raw texels in this format's layout, bottom row first.
  void SetPixelData(std::span<const uint8_t> data);
  /// Throws RangeError outside the texture.
  void SetPixel(int x, int y, Color32 pixel);
  void SetPixel(int x, int y, Color pixel);
  /// Throws InvalidOperationError without a CPU copy, RangeError outside the texture.
  Color32 GetPixel(int x, int y) const;
  std::vector<Color32> GetPixels() const;
  /// The CPU copy as RGBA8 bytes with rows from the top, as `FromImage` takes them and image files store them.
  /// Throws InvalidOperationError without a CPU copy.
  std::vector<uint8_t> GetImageBytes() const;
  std::span<const uint8_t> PixelData() const { return pixels_; }
  /// Drops the CPU copy; the GPU texture stays.
  void ReleasePixels();

  /// Uploads what changed since the last upload (everything the first time), then rebuilds mipmaps.
  /// Throws InvalidOperationError without a CPU copy.
  void Apply();
  /// Uploads only `rect` of the CPU copy (clipped to the texture), then rebuilds mipmaps.
  void Apply(PixelRect rect);

  uint32_t Handle() const { return texture_.Name(); }
  /// Unique in the process for what the GPU texture holds: a new one on every upload, allocation, release and change
  /// of sampling, never one another texture had. Rendering into a render texture leaves it as it is; the frame
  /// signature accounts for that itself.
  uint64_t ContentVersion() const { return version_; }

 private:
  friend class RenderTexture;

  void AllocateStorage();
  void ReleaseStorage() {
    texture_.Reset();
    version_ = NextGpuSerial();
  }
  void ApplySampling();
  void EnsurePixels();
  size_t Offset(int x, int y) const;
  void WriteTexel(size_t offset, Color32 pixel);
  void WriteTexel(size_t offset, Color pixel);
  void Upload(PixelRect rect);

  int width_ = 0, height_ = 0;
  TextureSettings settings_;
  GpuHandle texture_;
  std::vector<uint8_t> pixels_;
  PixelRect dirty_;
  bool uploadedAll_ = false;
  uint64_t version_ = 0;
};

}  // namespace Engine
