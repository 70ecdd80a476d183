#pragma once

#include <cstdint>
#include <utility>

namespace Engine {

enum class GpuObjectKind { Texture, Buffer, Framebuffer, Renderbuffer, VertexArray, Program, Shader };

/// Owns one GL object name and deletes it on destruction. Move-only; zero means none.
/// The GL context that made the object must be current when the handle dies.
class GpuHandle {
 public:
  GpuHandle() = default;
  GpuHandle(GpuObjectKind kind, uint32_t name) : kind_(kind), name_(name) {}
  GpuHandle(GpuHandle&& other) noexcept : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}
  GpuHandle& operator=(GpuHandle&& other) noexcept {
    if (this != &other) {
      Reset();
      kind_ = other.kind_;
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  ~GpuHandle() { Reset(); }

  uint32_t Name() const { return name_; }
  explicit operator bool() const { return name_ != 0; }
  void Reset();

 private:
  GpuObjectKind kind_ = GpuObjectKind::Texture;
  uint32_t name_ = 0;
};

/// A number no other GPU object has had in this process. GL reuses freed names; caches compare these instead.
uint64_t NextGpuSerial();

}  // namespace Engine
