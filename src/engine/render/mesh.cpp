/*
 * Keeps a mesh's streams and indices in CPU vectors and copies them to GL buffers on request.
 * Setters and editors change the vectors and raise dirty flags; UploadIfDirty validates, sends
 * what is flagged and clears the flags. A stream's number ties the parts together: it indexes
 * streams_ and kLayouts and is also the attribute location in the vertex array.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/failure.h"
#include "engine/render/gl.h"

namespace Engine {
namespace {

// The arguments glVertexAttribPointer needs for one stream.
struct StreamLayout {
  GLint components;
  GLenum type;
  GLboolean normalized;
};

// Indexed by Mesh::Stream, so the order must match that enum. Colours are normalised bytes: 255
// reaches the shader as 1.0.
constexpr StreamLayout kLayouts[] = {
    {3, GL_FLOAT, GL_FALSE}, {3, GL_FLOAT, GL_FALSE},        {2, GL_FLOAT, GL_FALSE},
    {2, GL_FLOAT, GL_FALSE}, {4, GL_UNSIGNED_BYTE, GL_TRUE},
};

/// Takes `values` into `stream` unless it already holds the same: data sent again unchanged costs no upload and
/// keeps the mesh's content version, so a screen that rebuilds its meshes to the same result is still.
template <class T>
bool Replace(std::vector<T>& stream, std::vector<T>&& values) {
  if (values == stream) return false;
  stream = std::move(values);
  return true;
}

}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  if (!Replace(positions_, std::move(vertices))) return;
  streams_[kPosition].Dirty = true;
  boundsDirty_ = true;
}

// The flags are raised when the span is handed out, not when it is written. Call this again for
// each round of edits: writes through an old span after an upload or a Bounds() call go unnoticed.
// SetVertices can leave the span dangling.
std::span<Vector3> Mesh::EditVertices() {
  streams_[kPosition].Dirty = true;
  boundsDirty_ = true;
  return positions_;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
  if (Replace(normals_, std::move(normals))) streams_[kNormal].Dirty = true;
}

std::span<Vector3> Mesh::EditNormals() {
  streams_[kNormal].Dirty = true;
  return normals_;
}

// Skips the comparison the setters make, so it causes an upload even when the normals come out the
// same.
void Mesh::RecalculateNormals() {
  normals_.assign(positions_.size(), Vector3(0));
  const size_t count = positions_.size();
  // Written as i + 2 < size so that an empty list doesn't underflow and a trailing partial
  // triangle is skipped.
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
    if (a >= count || b >= count || c >= count) continue;  // the upload reports bad indices
    // Twice the face's area along its normal; clockwise seen from the front in a left-handed space.
    const Vector3 face = glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    normals_[a] += face;
    normals_[b] += face;
    normals_[c] += face;
  }
  for (Vector3& normal : normals_) {
    const float length = glm::length(normal);
    // Zero length also arises when faces are degenerate or cancel out; the fallback avoids
    // dividing by zero.
    normal = length > 0 ? normal / length : Vector3(0, 0, -1);
  }
  streams_[kNormal].Dirty = true;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
  if (Replace(uv_, std::move(uv))) streams_[kUV].Dirty = true;
}

void Mesh::SetUV2(std::vector<Vector2> uv2) {
  if (Replace(uv2_, std::move(uv2))) streams_[kUV2].Dirty = true;
}

void Mesh::SetColors(std::vector<Color32> colors) {
  if (Replace(colors_, std::move(colors))) streams_[kColor].Dirty = true;
}

void Mesh::SetTriangles(std::vector<uint32_t> indices) {
  if (Replace(indices_, std::move(indices))) indicesDirty_ = true;
}

void Mesh::SetIndexFormat(Engine::IndexFormat format) {
  if (format == indexFormat_) return;
  indexFormat_ = format;
  // The same indices must be rewritten at the new width, and the flag also makes Validate check
  // them against the new format.
  indicesDirty_ = true;
}

// Computed on demand and cached in mutable members, so several vertex changes in a row cost one
// pass.
const Bounds& Mesh::Bounds() const {
  if (boundsDirty_) {
    bounds_ = Engine::Bounds::Around(positions_);
    boundsDirty_ = false;
  }
  return bounds_;
}

// Takes effect at the next upload of each buffer; it doesn't trigger one.
void Mesh::MarkDynamic() { dynamic_ = true; }

void Mesh::Validate() const {
  const size_t count = positions_.size();
  const std::pair<const char*, size_t> streams[] = {
      {"normals", normals_.size()}, {"uv", uv_.size()}, {"uv2", uv2_.size()}, {"colors", colors_.size()}};
  for (auto [name, size] : streams) {
    // An empty stream is allowed and means absent; a non-empty one needs one entry per vertex.
    if (size != 0 && size != count) {
      throw ArgumentError(fmt::format("A mesh of {} vertices has {} {}", count, size, name));
    }
  }
  if (indices_.size() % 3 != 0) throw ArgumentError(fmt::format("{} indices make no whole triangles", indices_.size()));
  // Only new indices or a new vertex count can break the index range; a dent moving vertices can't.
  if (indices_.empty() || (!indicesDirty_ && count == checkedVertexCount_)) return;
  const uint32_t largest = *std::ranges::max_element(indices_);
  if (largest >= count) throw RangeError(fmt::format("Index {} is past the mesh's {} vertices", largest, count));
  // 0xFFFF itself fits, so 65536 vertices, with a largest index of 65535, still pass.
  if (indexFormat_ == Engine::IndexFormat::UInt16 && largest > 0xFFFF) {
    throw RangeError(fmt::format("Index {} needs 32-bit indices", largest));
  }
}

void Mesh::UploadStream(int stream, const void* data, size_t bytes) {
  StreamBuffer& buffer = streams_[stream];
  buffer.Dirty = false;
  const bool present = bytes != 0;
  // The vertex array must be respecified when a stream appears or vanishes, or when it gets a new
  // buffer name. Refilling an existing buffer keeps its attribute pointer valid.
  if (present != buffer.Present) layoutDirty_ = true;
  buffer.Present = present;
  if (!present) {
    buffer.Buffer.Reset();
    return;
  }
  if (!buffer.Buffer) {
    buffer.Buffer = GpuHandle(GpuObjectKind::Buffer, Gl::MakeBuffer());
    layoutDirty_ = true;
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer.Buffer.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
}

void Mesh::UploadIfDirty() {
  const bool anyStream = std::ranges::any_of(streams_, &StreamBuffer::Dirty);
  // Nothing to send, but the vertex array is still bound, as callers rely on after either path.
  if (!anyStream && !indicesDirty_ && !layoutDirty_ && vertexArray_) {
    glBindVertexArray(vertexArray_.Name());
    return;
  }
  // Runs before any flag is cleared, so after a throw the data stays dirty and the next call
  // checks it again.
  Validate();
  version_ = NextGpuSerial();
  checkedVertexCount_ = positions_.size();
  if (!vertexArray_) vertexArray_ = GpuHandle(GpuObjectKind::VertexArray, Gl::MakeVertexArray());
  // Must precede the attribute and index buffer calls, whose state is recorded in the bound vertex
  // array.
  glBindVertexArray(vertexArray_.Name());

  if (streams_[kPosition].Dirty) UploadStream(kPosition, positions_.data(), positions_.size() * sizeof(Vector3));
  if (streams_[kNormal].Dirty) UploadStream(kNormal, normals_.data(), normals_.size() * sizeof(Vector3));
  if (streams_[kUV].Dirty) UploadStream(kUV, uv_.data(), uv_.size() * sizeof(Vector2));
  if (streams_[kUV2].Dirty) UploadStream(kUV2, uv2_.data(), uv2_.size() * sizeof(Vector2));
  if (streams_[kColor].Dirty) UploadStream(kColor, colors_.data(), colors_.size() * sizeof(Color32));

  if (layoutDirty_) {
    for (int stream = 0; stream < kStreamCount; ++stream) {
      const auto location = static_cast<GLuint>(stream);
      if (!streams_[stream].Present) {
        glDisableVertexAttribArray(location);
        continue;
      }
      const StreamLayout& layout = kLayouts[stream];
      // glVertexAttribPointer captures the buffer bound at this moment, so each stream's buffer is
      // bound first.
      glBindBuffer(GL_ARRAY_BUFFER, streams_[stream].Buffer.Name());
      glVertexAttribPointer(location, layout.components, layout.type, layout.normalized, 0, nullptr);
      glEnableVertexAttribArray(location);
    }
    layoutDirty_ = false;
  }

  if (indicesDirty_) {
    if (!indexBuffer_) indexBuffer_ = GpuHandle(GpuObjectKind::Buffer, Gl::MakeBuffer());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Name());
    const GLenum usage = dynamic_ ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    if (indexFormat_ == Engine::IndexFormat::UInt16) {
      // Validate has just rejected indices above 0xFFFF for this format, so narrowing loses
      // nothing.
      std::vector<uint16_t> narrow(indices_.begin(), indices_.end());
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * 2), narrow.data(), usage);
    } else {
      glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * 4), indices_.data(), usage);
    }
    indicesDirty_ = false;
  }
}

}  // namespace Engine
