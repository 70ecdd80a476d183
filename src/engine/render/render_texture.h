#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/gpu_handle.h"
#include "engine/render/texture.h"

namespace Engine {

enum class RenderTextureFormat { RGBA8, R8 };

struct RenderTextureDescriptor {
  int Width = 0, Height = 0;
  RenderTextureFormat Format = RenderTextureFormat::RGBA8;
  /// Adds a 24-bit depth buffer.
  bool Depth = false;
  /// Render textures mostly hold data, so they start unfiltered.
  FilterMode Filter = FilterMode::Point;
  WrapMode Wrap = WrapMode::Clamp;
  bool operator==(const RenderTextureDescriptor&) const = default;
};

/// A framebuffer drawing into a colour texture, with an optional depth buffer. Rows count from the bottom.
/// Held through std::shared_ptr; Graphics keeps the current target alive.
class RenderTexture {
 public:
  /// Creates the GPU objects now. Throws ArgumentError for a size below 1, NotSupportedError when the driver
  /// can't render to this combination.
  static std::shared_ptr<RenderTexture> Create(const RenderTextureDescriptor& descriptor);

  explicit RenderTexture(const RenderTextureDescriptor& descriptor);
  RenderTexture(RenderTexture&&) noexcept = default;
  RenderTexture& operator=(RenderTexture&&) noexcept = default;

  const RenderTextureDescriptor& Descriptor() const { return descriptor_; }
  int Width() const { return descriptor_.Width; }
  int Height() const { return descriptor_.Height; }
  Vector2Int Size() const { return {descriptor_.Width, descriptor_.Height}; }
  RenderTextureFormat Format() const { return descriptor_.Format; }
  bool HasDepth() const { return descriptor_.Depth; }

  /// What materials sample. The same object for the render texture's whole life, across Release and Create.
  const std::shared_ptr<Texture>& ColorTexture() const { return color_; }

  bool IsCreated() const { return static_cast<bool>(framebuffer_); }
  /// Makes the GPU objects again after Release; contents start undefined. Does nothing when created.
  void Create();
  /// Frees the GPU memory; contents are lost. Drawing to it or blitting into it creates it again.
  void Release();

  uint32_t Framebuffer() const { return framebuffer_.Name(); }
  /// Changes on every Create, so a state cache never mistakes a reused GL name for this target.
  uint64_t Serial() const { return serial_; }

 private:
  RenderTextureDescriptor descriptor_;
  std::shared_ptr<Texture> color_;
  GpuHandle depth_;
  GpuHandle framebuffer_;
  uint64_t serial_ = 0;
};

}  // namespace Engine
