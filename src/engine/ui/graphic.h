#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

class Canvas;
class Material;

/// What a graphic's triangles depend on besides its own fields and rectangle.
struct UiMeshContext {
  /// Drawable pixels per local unit of the graphic.
  float PixelsPerUnit = 1;
  bool operator==(const UiMeshContext&) const = default;
};

/// Base of everything a canvas draws: a colour, whether raycasts see it, and an optional material in place of the
/// canvas's own. It draws inside its `RectTransform`'s rectangle, in the nearest enabled canvas above it.
///
/// Triangles are made on demand and kept: they are made again only after a change that marks them dirty, a change
/// of the rectangle, or of the mesh context.
class Graphic : public ComponentOf<Graphic> {
 public:
  static void Describe(Fields<Graphic>& fields);

  Engine::Color Color() const { return color_; }
  void SetColor(Engine::Color color);
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }
  /// Null draws with the canvas's own shader. A material's `u_MainTex` is set to the graphic's texture.
  const std::shared_ptr<Engine::Material>& Material() const { return material_; }
  void SetMaterial(std::shared_ptr<Engine::Material> material);

  /// Null when the object has a plain transform.
  RectTransform* GetRectTransform() const;
  /// The nearest enabled canvas at or above the object; null when none.
  Canvas* GetCanvas() const;

  /// Makes the triangles again before the next draw.
  void SetVerticesDirty() { verticesDirty_ = true; }
  /// Rises whenever the triangles or the material change.
  uint64_t Revision() const { return revision_; }

  /// The triangles in local units, made again if anything they depend on changed.
  const UiMesh& Mesh(const UiMeshContext& context);

  /// What a layout would give the graphic if it could: its natural size in local units (0: no preference).
  virtual float PreferredWidth() const { return 0; }
  /// At the rectangle's current width.
  virtual float PreferredHeight() const { return 0; }

  /// Text moves whole to the drawable's pixel grid so that glyphs land texel on pixel.
  virtual bool SnapsToPixels() const { return false; }

 protected:
  virtual void PopulateMesh(UiMesh& mesh, const UiMeshContext& context) const = 0;
  /// True when something outside the graphic's fields calls for new triangles.
  virtual bool MeshStale() const { return false; }
  /// The colour as a vertex colour.
  Color32 VertexColor() const { return Color32::From(color_); }

 private:
  Engine::Color color_ = Engine::Color::White();
  bool raycastTarget_ = true;
  std::shared_ptr<Engine::Material> material_;

  UiMesh mesh_;
  bool verticesDirty_ = true;
  uint64_t meshRectVersion_ = 0;
  UiMeshContext meshContext_;
  uint64_t revision_ = 0;
};

}  // namespace Engine
