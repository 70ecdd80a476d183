#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

class Texture;

/// What a run of triangles samples: a texture (none: plain white), or a page of the text glyph atlas, whose
/// coverage becomes alpha.
struct UiTexture {
  std::shared_ptr<Engine::Texture> Texture;
  int GlyphPage = -1;

  bool IsGlyphPage() const { return GlyphPage >= 0; }
  bool operator==(const UiTexture& other) const { return Texture == other.Texture && GlyphPage == other.GlyphPage; }
};

struct UiVertex {
  Vector3 Position{0};
  Vector2 Uv{0};
  Color32 Color{255, 255, 255, 255};
};

/// Triangles a graphic draws, in its local units, in runs that each sample one texture.
class UiMesh {
 public:
  struct Part {
    UiTexture Texture;
    int FirstIndex = 0;
    int IndexCount = 0;
  };

  void Clear();
  /// Triangles added from now on sample `texture`.
  void SetTexture(const UiTexture& texture);
  uint32_t AddVertex(const UiVertex& vertex);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Two triangles over `position`, with `uv` spread over it the same way.
  void AddQuad(const Rect& position, const Rect& uv, Color32 color);

  const std::vector<UiVertex>& Vertices() const { return vertices_; }
  std::vector<UiVertex>& Vertices() { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  const std::vector<Part>& Parts() const { return parts_; }
  bool Empty() const { return indices_.empty(); }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Part> parts_;
  UiTexture texture_;
};

}  // namespace Engine
