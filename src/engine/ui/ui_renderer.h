#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/shape_textures.h"
#include "engine/ui/ui_mesh.h"

namespace Engine {

class Camera;
class Canvas;
class Graphics;
class Shader;
class Texture;

/// Draws every canvas. Each canvas that draws as its own unit keeps its vertices (position in root canvas units,
/// uv, colour) in a few meshes, one per batch: consecutive graphics share a batch while they sample the same
/// texture with the same material and clip. The vertices are built again only when something in the unit changed:
/// a graphic's triangles, a transform (by `Transform::Version`), a group's alpha, a clip, or the screen. Glyph
/// atlas pages are uploaded when they changed.
///
/// Needs the GL context current; it must outlive this object.
class UiRenderer {
 public:
  explicit UiRenderer(Graphics& graphics);
  ~UiRenderer();
  /// The renderer made last and still alive; nullptr when none.
  static UiRenderer* Current() { return current_; }
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Draws all canvases, in order, into the current render target: the screen maps onto the current viewport.
  /// Blends over what is there; clears nothing. Cost: one draw call per batch.
  void Render();
  /// Draws the backdrop canvases of `camera` into the current target and viewport, in drawing order. While this
  /// renderer lives, every camera's pass calls it (`SceneRenderer::Backdrop`); `Render` leaves those canvases out.
  void RenderBackdrop(Camera& camera);

  struct Stats {
    int Canvases = 0;
    int DrawCalls = 0;
    /// Units whose vertices were built again.
    int RebuiltCanvases = 0;
    int GlyphPageUploads = 0;
  };
  const Stats& LastFrame() const { return stats_; }

  /// Rounded panels and shadows, made in this renderer's context.
  ShapeTextures& Shapes() { return shapes_; }
  /// One white texel: what graphics without a texture sample.
  const std::shared_ptr<Texture>& WhiteTexture() const { return white_; }

 private:
  struct Batch {
    UiTexture Texture;
    std::optional<Material> Material;
    Engine::Mesh Mesh;
  };
  struct Unit;

  Unit& UnitFor(Canvas& canvas);
  void Prepare(Unit& unit);
  void Rebuild(Unit& unit);
  void UploadGlyphPages();
  void Draw(Unit& unit);
  const std::shared_ptr<Texture>& Resolve(const UiTexture& texture) const;

  Graphics& graphics_;
  std::shared_ptr<Shader> imageShader_, textShader_;
  std::optional<Material> imageMaterial_, textMaterial_;
  std::shared_ptr<Texture> white_;
  std::vector<std::shared_ptr<Texture>> glyphPages_;
  uint64_t glyphGeneration_ = 0;
  std::vector<std::unique_ptr<Unit>> units_;
  ShapeTextures shapes_;
  Stats stats_;
  static inline UiRenderer* current_ = nullptr;
};

}  // namespace Engine
