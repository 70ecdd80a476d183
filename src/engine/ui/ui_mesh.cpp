/*
 * Gathers vertices and indices in shared buffers and splits the indices into runs by texture.
 * `SetTexture` only stores the current texture; `AddTriangle` opens a run when it differs from the
 * last one's, so a texture set but not drawn with leaves no empty run.
 */
#include "engine/ui/ui_mesh.h"

namespace Engine {

void UiMesh::Clear() {
  vertices_.clear();
  indices_.clear();
  parts_.clear();
  texture_ = {};
}

void UiMesh::SetTexture(const UiTexture& texture) { texture_ = texture; }

uint32_t UiMesh::AddVertex(const UiVertex& vertex) {
  vertices_.push_back(vertex);
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // Only the last run is compared, so textures A, B, A give three runs and the triangles keep
  // their order.
  if (parts_.empty() || !(parts_.back().Texture == texture_))
    parts_.push_back({.Texture = texture_, .FirstIndex = static_cast<int>(indices_.size())});
  indices_.insert(indices_.end(), {a, b, c});
  parts_.back().IndexCount += 3;
}

// Corners go bottom-left, top-left, top-right, bottom-right, so both triangles wind the same way.
void UiMesh::AddQuad(const Rect& position, const Rect& uv, Color32 color) {
  const uint32_t first = AddVertex({{position.x, position.y, 0}, {uv.x, uv.y}, color});
  AddVertex({{position.x, position.y + position.height, 0}, {uv.x, uv.y + uv.height}, color});
  AddVertex(
      {{position.x + position.width, position.y + position.height, 0}, {uv.x + uv.width, uv.y + uv.height}, color});
  AddVertex({{position.x + position.width, position.y, 0}, {uv.x + uv.width, uv.y}, color});
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

}  // namespace Engine
