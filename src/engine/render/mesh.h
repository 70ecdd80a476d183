#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bounds.h"
#include "engine/render/gpu_handle.h"
#include "engine/render/vertex_attribute.h"

namespace Engine {

enum class IndexFormat { UInt16, UInt32 };

/// Triangles with per-vertex streams. Each stream has its own GPU buffer, so changing vertices re-sends only the
/// streams that changed. Streams left empty feed shaders a constant: normal (0, 0, -1), facing a camera that looks
/// along +z; uv (0, 0); colour white. Front faces wind clockwise as the camera sees them. Setting a stream to what it
/// already holds changes nothing, not even the content version.
class Mesh {
 public:
  Mesh() = default;
  Mesh(Mesh&&) noexcept = default;
  Mesh& operator=(Mesh&&) noexcept = default;

  std::span<const Vector3> Vertices() const { return positions_; }
  void SetVertices(std::vector<Vector3> vertices);
  /// Writable access for meshes changed in place every frame; marks the stream for upload.
  std::span<Vector3> EditVertices();
  std::span<const Vector3> Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals);
  std::span<Vector3> EditNormals();
  /// Smooth normals from the triangles: each vertex takes the area-weighted sum of the faces round it, normalised;
  /// a vertex in no triangle gets (0, 0, -1). A face's front is the side from which it winds clockwise. Cost: one pass
  /// over the vertices and one over the triangles; reuses the normal stream's storage.
  void RecalculateNormals();
  std::span<const Vector2> UV() const { return uv_; }
  void SetUV(std::vector<Vector2> uv);
  std::span<const Vector2> UV2() const { return uv2_; }
  void SetUV2(std::vector<Vector2> uv2);
  std::span<const Color32> Colors() const { return colors_; }
  void SetColors(std::vector<Color32> colors);

  /// Three indices a triangle.
  std::span<const uint32_t> Triangles() const { return indices_; }
  void SetTriangles(std::vector<uint32_t> indices);
  /// UInt16 halves index memory; it holds meshes of up to 65536 vertices.
  Engine::IndexFormat IndexFormat() const { return indexFormat_; }
  void SetIndexFormat(Engine::IndexFormat format);

  int VertexCount() const { return static_cast<int>(positions_.size()); }
  int IndexCount() const { return static_cast<int>(indices_.size()); }
  /// Around the vertices; recomputed after they change.
  const Engine::Bounds& Bounds() const;

  /// For meshes rewritten often: buffers are hinted dynamic and re-sent whole (the driver renames them, so a
  /// frame in flight never stalls the upload).
  void MarkDynamic();
  bool IsDynamic() const { return dynamic_; }

  /// Sends changed streams to the GPU. Throws ArgumentError when a stream's length differs from the vertex
  /// count, when the index count isn't a multiple of 3, or RangeError when an index is out of range or too big for
  /// the index format. Cost: one buffer upload per changed stream. Leaves this mesh's vertex array bound.
  void UploadIfDirty();

  /// Unique in the process for what the GPU buffers hold: a new one on every upload that sent something, never one
  /// another mesh had. Zero before the first upload.
  uint64_t ContentVersion() const { return version_; }

  /// Valid after UploadIfDirty.
  uint32_t VertexArray() const { return vertexArray_.Name(); }
  /// Whether the stream has data on the GPU; absent ones are constant in shaders.
  bool HasStream(VertexAttribute attribute) const { return streams_[static_cast<size_t>(attribute)].Present; }

 private:
  // In VertexAttribute order.
  enum Stream { kPosition, kNormal, kUV, kUV2, kColor, kStreamCount };
  struct StreamBuffer {
    GpuHandle Buffer;
    bool Dirty = false;
    bool Present = false;
  };

  void Validate() const;
  void UploadStream(int stream, const void* data, size_t bytes);

  std::vector<Vector3> positions_, normals_;
  std::vector<Vector2> uv_, uv2_;
  std::vector<Color32> colors_;
  std::vector<uint32_t> indices_;
  Engine::IndexFormat indexFormat_ = Engine::IndexFormat::UInt16;
  bool dynamic_ = false;

  mutable Engine::Bounds bounds_;
  mutable bool boundsDirty_ = false;

  GpuHandle vertexArray_;
  GpuHandle indexBuffer_;
  std::array<StreamBuffer, kStreamCount> streams_;
  bool indicesDirty_ = false;
  size_t checkedVertexCount_ = 0;
  bool layoutDirty_ = true;
  uint64_t version_ = 0;
};

}  // namespace Engine
