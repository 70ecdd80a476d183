/*
 * Draws cameras by binding a target, clearing it and submitting the visible meshes that pass the
 * culling mask. `DrawAll` wraps its cameras in the render scale's begin and end, and hands each
 * one the scaled buffer, if any; `Render` skips that step. Both end in `Draw`, which looks up
 * lighting once per camera.
 */
#include "engine/render/components/scene_renderer.h"

#include "engine/core/failure.h"
#include "engine/core/screen.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/render_settings.h"
#include "engine/render/render_target_scope.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

// Head of a chain linked through `previous_`: a new renderer puts itself here and its destructor
// puts its predecessor back.
SceneRenderer* current = nullptr;

/// The game screen's viewport on a surface of `size` pixels, which stands for the whole drawable.
PixelRect ScreenViewportOn(Vector2Int size) {
  const Rect viewport = Screen::Viewport();
  const Vector2 scale = Vector2(size) / Vector2(Screen::DrawableSize());
  // Edges are rounded, not sizes, so viewports that touch still touch after scaling. At scale 0.4,
  // x 1 and width 3 give edges 0.4 and 1.6, so left 0 and width 2; rounding the width alone would
  // give 1 and leave a gap before a neighbour starting at 4.
  const int left = RoundToInt(viewport.x * scale.x), bottom = RoundToInt(viewport.y * scale.y);
  return {left, bottom, RoundToInt((viewport.x + viewport.width) * scale.x) - left,
          RoundToInt((viewport.y + viewport.height) * scale.y) - bottom};
}

CullMode Turned(CullMode cull) {
  switch (cull) {
    case CullMode::Back: return CullMode::Front;
    case CullMode::Front: return CullMode::Back;
    case CullMode::Off: return CullMode::Off;
  }
  return cull;
}

}  // namespace

SceneRenderer::SceneRenderer(Engine::Graphics& graphics) : graphics_(graphics), previous_(current) { current = this; }

SceneRenderer::~SceneRenderer() {
  if (current == this) current = previous_;
}

bool SceneRenderer::HasCurrent() { return current != nullptr; }

SceneRenderer& SceneRenderer::Current() {
  if (!current) throw InvalidOperationError("Cameras render through a SceneRenderer, and none exists");
  return *current;
}

void SceneRenderer::DrawAll() {
  const std::vector<Camera*> cameras = Camera::AllCameras();
  scale_.Begin(graphics_);
  // The scaled buffer is stretched over the whole back buffer, so what lies outside every viewport is cleared.
  if (scale_.Buffer()) graphics_.Clear(Color::Black());
  for (Camera* camera : cameras) Guarded([&] { Draw(*camera, scale_.Buffer()); });
  scale_.End(graphics_);
}

void SceneRenderer::Render(Camera& camera) { Draw(camera, nullptr); }

void SceneRenderer::Draw(Camera& camera, const std::shared_ptr<RenderTexture>& screen) {
  RenderTargetScope scope(graphics_, camera.TargetTexture ? camera.TargetTexture : screen);
  // Needs the scope above, since `TargetSize` must measure the surface now bound. On a buffer half
  // the drawable's size, a viewport at x 240 starts at 120.
  if (!camera.TargetTexture) graphics_.SetViewport(ScreenViewportOn(graphics_.TargetSize()));
  if (camera.ClearFlags == CameraClearFlags::Color) graphics_.Clear(camera.BackgroundColor);
  if (camera.ClearFlags == CameraClearFlags::Depth) graphics_.ClearDepth();
  if (Backdrop) Backdrop(camera);

  const Matrix4 view = camera.WorldToCameraMatrix();
  const Matrix4 projection = camera.ProjectionMatrix();
  const Scene* scene = camera.GetObject().GetScene();
  const Lighting lighting = scene ? RenderSettings::LightingOf(*scene) : Lighting{};
  // The loop tests layers, not scenes, so a renderer of another scene is drawn too if its layer is
  // in the mask, under the lighting of the camera's scene.
  for (MeshRenderer* renderer : MeshRenderer::All()) {
    if (!renderer->IsVisible() || !camera.CullingMask.Contains(renderer->GetObject().Layer())) continue;
    Mesh* mesh = renderer->DrawnMesh();
    if (!mesh) continue;
    // An odd number of negative scale axes mirrors: scale (-1, 1, 1) has determinant -1, while
    // (-1, -1, 1) has 1 and keeps its winding.
    const Matrix4& model = renderer->GetTransform().LocalToWorld();
    // A mirroring transform turns every triangle's winding round, so the faces to cull are the other ones.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    for (const auto& material : renderer->SharedMaterials()) {
      if (!material) continue;
      const Material* drawn = material.get();
      if (mirrored && material->State().Cull != CullMode::Off) {
        // The culling is turned on a copy because unmirrored renderers may share the material. The
        // copy is refreshed for each draw, so it follows later changes to the original.
        if (mirrored_)
          *mirrored_ = *material;
        else
          mirrored_.emplace(*material);
        RenderState state = material->State();
        state.Cull = Turned(state.Cull);
        mirrored_->SetState(state);
        drawn = &*mirrored_;
      }
      graphics_.DrawMesh(*mesh, *drawn, model, view, projection, lighting);
    }
  }
}

}  // namespace Engine
